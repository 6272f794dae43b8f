// What the player can win or buy around the steal world.

#include <fmt/format.h>

#include "content/models/kit/scenery.h"
#include "content/models/props/fair.h"
#include "content/models/props/park.h"
#include "content/steal/fittings.h"
#include "content/steal/offer_fittings.h"
#include "content/steal/steal_world.h"
#include "content/ui/motion.h"
#include "engine/anim/animator.h"
#include "engine/anim/graph.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "steal/base/golden_base.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/grants.h"
#include "steal/player/player_hub.h"
#include "steal/world/effects.h"
#include "steal/world/lucky_box.h"
#include "steal/world/pads.h"
#include "steal/world/speed_shop.h"

namespace blorvik {
namespace {

using namespace layout;
using namespace palette;
using Channel = Clip::Channel;

constexpr Vec3 kPadSize{2.4, 3, 2.4};
// The ring is 2.9 across, a little wider than the 2.4 of the pad it marks.
constexpr float kRingRadius = 1.45F;
constexpr Material kGoldMaterial{.tint = rgb(0xffc933), .recolor = 1, .gloss = 1, .metal = 1};

/// The creature and the car that share a pedestal, for the modes of each.
struct Prize {
    const char* creature;
    const char* car;
};

// Sized by the layout's spots. One prize too many does not compile, but one too few leaves null
// names that are looked up later, so add a pair here along with each new spot.
constexpr Prize kDisplayed[kRewardedDisplays.size()]{{"Glimmoth", "Turbonk"}, {"Rexolo", "Vroomlet"}};
constexpr Prize kRewarded[kRewardCreatures.size()]{{"Starlump", "Beepo"}, {"Drakkle", "Chonk"}};
constexpr Prize kGranted{"Kingorb", "Turbonk"};
// A box holds all six pairs, and the current mode decides which half of each pair is built.
constexpr Prize kInLuckyBox[]{{"Zapplet", "Zoomba"},    {"Noodlox", "Chonk"},    {"Krabbit", "Beepo"},
                              {"Starlump", "Vroomlet"}, {"Glimmoth", "Turbonk"}, {"Kingorb", "Puttle"}};

/// Where the offers go: the scene's node for them, and the scenery for what stays when they are taken.
struct Fair {
    StealWorld& world;
    Node& root;
    Scenery& ground;

    Node& add(std::string name, const Spot& spot) const { return addChild(root, std::move(name), spot.place()); }

    void addPedestal(const Spot& spot, Color color) const {
        // Becomes part of the shared ground mesh and gets no node of its own, so it can't be
        // hidden with the offer that stands on it. Put what has to vanish below the offer's node
        // instead.
        ground.build([color](Model& m) { props::addPedestal(m, color); }, spot.place());
    }

    void addRing(const Spot& spot, Color color) const {
        ground.build([color](Model& m) { props::addFloorRing(m, kRingRadius, color); }, spot.place());
    }
};

/// The sign and the sparkles of a creature on offer, which go when it is won.
Node& addPrizeSign(Node& stand, const CreatureKind& kind, Color color) {
    std::string title = kind.name;
    // Taken as unsigned char because toupper is undefined for negative values, which a plain char
    // can hold.
    std::ranges::transform(title, title.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // One parent for the sign and the sparkles, so that switching it off removes both.
    Node& marks = stand.addChild("OnOffer");
    addOfferSign(marks, {title, earningsOf(kind), color});
    addSparkles(marks, color);
    return marks;
}

void addSpeedShop(const Fair& fair) {
    Node& shop = fair.add("SpeedShop", kSpeedShop);
    addPadZone(shop, kPadSize);
    shop.add<BUySeeds>();
    fair.addRing(kSpeedShop, kOrange);
    // The stall stands 1.7 behind the centre of the pad, which leaves the ring free to step on.
    addAttraction(shop, "Stall", props::speedStall, {.at = {0, 0, -1.7}}).isStatic = true;
    Node& sign = addOfferSign(shop, {"SPEED SHOP", "Walk faster, for good!", kTeal, false, 3.85F, 1.8F});
    MeshRenderer& sneaker = addAttraction(sign, "Sneaker", props::wingedSneaker, {.at = kUp * 5.95F});
    sneaker.material.castsShadows = false;
    sneaker.node().add<moveObstacle>().speed = 50;
}

void addSpinnerPad(const Fair& fair) {
    Node& pad = fair.add("SpinnerPad", kSpinnerPad);
    addPadZone(pad, kPadSize);
    pad.add<ActiveSpinner>();
    fair.addRing(kSpinnerPad, kPink);
    addOfferSign(pad, {"LUCKY WHEEL", "Step up and spin for cash", kMagenta, false, 4.5F, 2.2F});
    Node& wheel = addAttraction(pad, "PrizeWheel", props::prizeWheel, {.at = {0, 0, -1.9}}).node();
    // Turns just the part named Wheel and leaves the stand still. The model has to keep a part of
    // that name.
    wheel.require("Wheel").add<Sway>(SwayStyle{.spin = -30});
}

// Used twice with opposite signs: the model is placed 1.7 behind the pad and its ring 1.7 in front
// of the model, so the ring ends up at the centre of the pad. Change the distance here and both
// follow.
constexpr Vec3 kToPortal{0, 0, 1.7};

/// One model, since the ring goes with the portal.
void portalWithRing(Model& m) {
    props::starPortal(m);
    m.group({.at = kToPortal}, [&] { props::addFloorRing(m, kRingRadius, kPlum); });
}

void addGalaxyPad(const Fair& fair) {
    Node& pad = fair.add("GalaxyPad", kGalaxyPad);
    addPadZone(pad, kPadSize);
    // The fanfare has a node beside the pad, not below it, so switching off the pad does not cut
    // it short.
    pad.add<GalaxyModeONReward>().fanfare = addFanfare(fair.add("GalaxyFanfare", kGalaxyPad), Sound{"steal/unlock"});

    addSparkles(pad, kLilac);
    addOfferSign(pad, {"GALAXY WORLD", "Play among the stars", kNavy, true, 4.6F, 2});

    Node& portal = addAttraction(pad, "Portal", portalWithRing, {.at = -kToPortal}).node();
    portal.require("Swirl").add<Sway>(SwayStyle{.spin = 40});
    auto& glow = portal.add<GlowRuntimeController>();
    glow.glowColor = kMagenta;
    glow.pulseMax = 1.2F;
}

void addDisplays(const Fair& fair) {
    Node& displays = fair.root.addChild("Displays");
    auto& chooser = displays.add<ENVRewardedStuff>();
    // Both sets are built hidden, and the chooser holds a reference to each. They use the same
    // spots, so showing both at once would put a creature and a car inside one another.
    chooser.RewardedBlorvikCharacters = displays.addChild("CreatureDisplays").setActive(false);
    chooser.RewardedBlorvikCar = displays.addChild("CarDisplays").setActive(false);

    // The node is named after its kind, as in GlimmothDisplay, so giving a spot another prize also
    // changes the stored key.
    const auto addDisplay = [](Node& set, const Spot& spot, const CreatureKind& kind) {
        // The name is part of a stored key.
        Node& display = addChild(set, fmt::format("{}Display", kind.name), spot.place());
        addPrizeSign(display, kind, kMagenta);
        BlorvikCharacter& creature = addPrize(display, kind);
        creature.GetViaGrant = true;
        creature.IsStealAble = false;
        creature.node().add<CheckIsBoughtViaRewarded>().audio = kind.voice();
    };
    for (std::size_t i = 0; i < kRewardedDisplays.size(); ++i) {
        // Added once per spot and outside the two sets, since the creature and the car share it.
        fair.addPedestal(kRewardedDisplays[i], kMagenta);
        addDisplay(*chooser.RewardedBlorvikCharacters, kRewardedDisplays[i], creatureKind(kDisplayed[i].creature));
        addDisplay(*chooser.RewardedBlorvikCar, kRewardedDisplays[i], creatureKind(kDisplayed[i].car));
    }
}

/// One that walks home by itself once it is won.
BlorvikCharacter& addWalkingPrize(const Fair& fair, std::string name, const Spot& spot, const Prize& prize,
                                  Color color) {
    // Picks one of the pair while building, unlike the displays, which build both and switch
    // between them.
    const CreatureKind& kind = prizeOfMode(prize.creature, prize.car);
    Node& stand = fair.add(std::move(name), spot);
    fair.addPedestal(spot, color);
    BlorvikCharacter& creature = addPrize(stand, kind);
    creature.IsStealAble = false;
    // Holds the node above the sign and the sparkles, not just an effect, so both can be switched
    // off together.
    creature.partical = addPrizeSign(stand, kind, color);
    return creature;
}

void addWalkingPrizes(const Fair& fair) {
    for (std::size_t i = 0; i < kRewardCreatures.size(); ++i) {
        const std::string name = fmt::format("RewardCreature {}", i);
        addWalkingPrize(fair, name, kRewardCreatures[i], kRewarded[i], kBlue).GetViaRewarded = true;
    }
    BlorvikCharacter& granted = addWalkingPrize(fair, "GrantCreature", kGrantCreature, kGranted, kRed);
    granted.GetViaGrant = true;
    // The grant pad sits on the creature's own node and shares its sign node as the stand. That
    // node is set in addWalkingPrize, so the pad has to be added after that call.
    auto& pad = granted.node().add<GrantPad>();
    pad.kind = GrantKind::UnlockPendingCharacter;
    pad.stand = granted.partical;
}

AnimGraphPtr hoverboardGraph() {
    const auto gliding = [](const char* name, float flames, float lean) {
        // Both clips drive the same two parts, so neither keeps a pose from the other. The flames
        // swing by a fifth about their mean, from 0.32 to 0.48 when idle and from 1.28 to 1.92 in
        // flight. The deck's wave has no swing and just holds the lean, which is what brings it
        // level again in Idle.
        return Clip(name, 0.3F)
            .looped()
            .wave(Channel::Scale, "Flames", {1, 1, flames}, {0, 0, 0.2F * flames}, 2)
            .wave(Channel::Turn, "Deck", {lean, 0, 0}, Vec3{0});
    };
    return makeAnimGraph({.layers = {{.states = {stateOf(gliding("Idle", 0.4F, 0)), stateOf(gliding("Fly", 1.6F, -4))},
                                      .transitions = {{"Idle", "Fly", {isAbove("Speed", 1)}},
                                                      {"Fly", "Idle", {isBelow("Speed", 1)}}}}}});
}

void addHoveringRide(const Fair& fair) {
    Node& pad = fair.add("HoveringRide", kHoveringRide);
    addPadZone(pad, kPadSize);
    fair.addPedestal(kHoveringRide, kTeal);

    auto& ride = pad.add<HoveringItem>();
    // Keeps the sign and the sparkles apart from the board, so they can go while the board stays
    // in use.
    ride.particals = pad.addChild("OnOffer");
    addOfferSign(*ride.particals, {"HOVERBOARD", "Hop on and glide!", kTeal});
    addSparkles(*ride.particals, kMint);

    // Raised and tipped to show off the board on its pedestal. This is the pose on display, apart
    // from the lean that the clips give the deck.
    const Place tilted{.at = {0, 1.3, 0}, .turn = {-28, 0, 0}};
    ride.target = addAttraction(pad, "Hoverboard", props::hoverboard, tilted).node();
    ride.anim = ride.target->add<Animator>();
    ride.anim->setGraph(hoverboardGraph());
    ride.playerypos = 0.45F;
    ride.fanfare = addFanfare(pad, Sound{"steal/speed_up"});
    // The hum and the star trail are added to the board and not to the pad, so they travel with
    // it.
    addHum(*ride.target, Sound{"steal/ride"}, 0.25F);
    ride.target->add<ParticleEmitter>(ParticleStyle{.shape = Shape::Star,
                                                    .colors = {kMint, kYellow, kPink},
                                                    .rate = 14,
                                                    .lifetime = {0.4F, 0.7F},
                                                    .size = {0.14F, 0.24F},
                                                    .endScale = 0.2F,
                                                    .speed = {0, 0.3F},
                                                    .area = {1, 0, 1.6},
                                                    .gravity = 2});
}

void addLuckyBox(const Fair& fair, const Spot& spot) {
    // The hub's own list, not a copy: adding a box here is what makes it known to the player's
    // hub.
    std::vector<Ref<LuckyBox>>& boxes = fair.world.player.hub->LuckyBoxes;
    // Named by the number of boxes so far, so the first is LuckyBox 0. The name has to be made
    // before the box joins the list.
    Node& node = fair.add(fmt::format("LuckyBox {}", boxes.size()), spot);
    addPadZone(node, kPadSize + Vec3{0.4F});
    fair.addPedestal(spot, kGold);

    auto& lucky = node.add<LuckyBox>();
    boxes.emplace_back(lucky);
    lucky.box = addAttraction(node, "Present", props::luckyBox, {.at = kUp * props::kPedestalHeight}).node();
    // The collider is solid but leaves the navigation mesh alone, so paths are planned as if the
    // present were not there.
    lucky.box->setLayer(kPropLayer).add<BoxCollider>(Vec3{1.1, 2, 1.1}, kUp).shapesNavMesh = false;
    lucky.animator = lucky.box->add<Animator>();
    // The lid swings by 0.06 about a height of 0.06, so it moves between 0 and 0.12 and does not
    // sink into the box. The box gets narrower as it gets taller, which keeps its volume about the
    // same.
    lucky.animator->setGraph(makeClipGraph({Clip("Fidget", 1.6F)
                                                .looped()
                                                .wave(Channel::Turn, "Box", Vec3{0}, {0, 10, 4})
                                                .wave(Channel::Scale, "Box", Vec3{1}, {-0.04, 0.07, -0.04}, 2)
                                                .wave(Channel::Move, "Lid", {0, 0.06, 0}, {0, 0.06, 0}, 2, -0.1F)}));
    lucky.fanfare = addFanfare(node, Sound{"steal/lucky_box"});
    // The candidates are all built in advance and hidden, in the order of the table.
    for (const Prize& prize : kInLuckyBox) {
        lucky.blorvikCharacters.emplace_back(
            addPrize(node, prizeOfMode(prize.creature, prize.car)).node().setActive(false));
    }

    auto& pad = node.add<GrantPad>();
    pad.kind = GrantKind::LuckyBox;
    pad.stand = addOfferSign(node, {"LUCKY BOX", "Who is hiding inside?", kOrange, true, 3.2F});
}

void addGoldenBase(const Fair& fair) {
    // A copy, so adding the closed storey below leaves the base's own list as it was.
    std::vector<Ref<Node>> parts = fair.world.base.gildable;
    parts.emplace_back(fair.world.base.compound.root->require("ClosedStorey"));
    for (Node* part : parts) {
        auto& gilder = part->add<MakeItGolden>();
        gilder.goldenMaterial = kGoldMaterial;
        // The player's base collects every gilder, which lets it turn all the parts to gold
        // together.
        fair.world.player.base->BasesParts.emplace_back(gilder);
    }

    Node& node = fair.add("GoldenBasePad", kGoldenBasePad);
    addPadZone(node, kPadSize);
    fair.addPedestal(kGoldenBasePad, kGold);
    auto& pad = node.add<GrantPad>();
    pad.kind = GrantKind::GoldenBase;
    pad.stand = node.addChild("OnOffer");
    // Hung on the pad and not on the stand, so hiding the stand does not silence it.
    pad.fanfare = addFanfare(node, Sound{"steal/golden"});
    addOfferSign(*pad.stand, {"GOLDEN BASE", "Turn your base to gold", kBlue, true, 3.5F});
    addSparkles(*pad.stand, kYellow);
    MeshRenderer& house = addAttraction(*pad.stand, "House", props::toyHouse, {.at = kUp * 0.6F, .scale = Vec3{0.85F}});
    // The same material that the gilders hold, so the toy house shows how the base will look.
    house.material = kGoldMaterial;
    house.node().add<moveObstacle>().speed = 35;
}

void addForecourtOffers(const Fair& fair) {
    addSpeedShop(fair);
    addSpinnerPad(fair);
    addGalaxyPad(fair);
    addGoldenBase(fair);
    for (const Spot& spot : kLuckyBoxes) addLuckyBox(fair, spot);
}

void addPlazaOffers(const Fair& fair) {
    addDisplays(fair);
    addWalkingPrizes(fair);
    addHoveringRide(fair);
}

}  // namespace

// Needs a world whose base, player hub and player base are already built, because the lucky boxes
// and the gilders are registered with them.
void addAttractions(StealWorld& world) {
    Node& attractions = world.root.addChild("Attractions");
    for (const auto addOffers : {addForecourtOffers, addPlazaOffers}) {
        // Each group of offers has its own root and its own ground, so pedestals and signs are
        // merged per group and not across the whole world.
        Node& root = attractions.addChild("Fair");
        Scenery ground(root, "Pedestals");
        ground.material.castsShadows = false;
        addOffers({world, root, ground});
        // Comes after the offers, which are still adding pedestals and rings to the ground until
        // then.
        makeProps(ground.finish(Scenery::kOneChunk));
        // Also has to wait for the offers, since it works on the signs found below this root.
        joinOfferSigns(root);
    }
}

}  // namespace blorvik
