#include <fmt/core.h>

#include "content/models/kit/scenery.h"
#include "content/models/people/steal_motions.h"
#include "content/models/props/lairs.h"
#include "content/steal/blows.h"
#include "content/steal/camera_clearance.h"
#include "content/steal/collectibles.h"
#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "content/ui/ui_kit.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "steal/audio_manager.h"
#include "steal/base/player_base.h"
#include "steal/player/hit_handler.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/rivals/rival.h"
#include "steal/rivals/rival_base.h"
#include "steal/rivals/thief.h"
#include "steal/world/effects.h"

namespace blorvik {
namespace {

using namespace palette;

struct RivalPlan {
    Color color;
    ModelFunction lair;
    /// m/s. The player walks at 5 or more, so it can catch any thief, and one who keeps walking is out of a chaser's
    /// sight within 25 m. Any faster, and a chaser keeps up through the stops to steal and to turn, so that the
    /// rivals gather round a new player one by one and never leave.
    float speed;
    bool unlockedByDefault = false;
};

/// In the order of the models and of the plots.
constexpr std::array<RivalPlan, kRivalCount> kRivals{{
    {.color = kRed, .lair = props::pirateLair, .speed = 2.1F, .unlockedByDefault = true},
    {.color = kBlue, .lair = props::burglarLair, .speed = 2.25F},
    {.color = kPurple, .lair = props::witchLair, .speed = 2.4F},
    {.color = kOrange, .lair = props::foxLair, .speed = 2.6F},
}};

constexpr Vec3 kHome{0, 0, -3.5};    ///< In the base's space.
constexpr float kPatrolRadius = 18;  ///< Far enough to stray into the player's base every minute or two.
constexpr Vec3 kLureSize{12, 3, 4};
constexpr float kDisplaySeenUntil = 44;
constexpr float kBatReach = 1.7F;
constexpr float kTauntRestSeconds = 20;

/// Shows what a rival is up to, and lets it speak.
class RivalManners : public Component {
public:
    Ref<AIPlayer> rival;
    Ref<AIStealingSystem> thief;
    Ref<Node> nameTag;
    Ref<Node> alarm;

    void shout() {
        if (thief->IsStealing() || gameTime() < quietUntil_) return;
        quietUntil_ = gameTime() + kTauntRestSeconds;
        say(Sound{"steal/rival_taunt2"});
    }
    void gloat() const { sayOneOf({"steal/rival_taunt1", "steal/rival_taunt3", "steal/rival_laugh"}); }
    void yelp() const { sayOneOf({"steal/rival_hurt1", "steal/rival_hurt2"}); }

private:
    void onUpdate() override {
        const bool hunts = rival->state() != AIPlayer::AIState::Patrol && !thief->IsStealing();
        nameTag->setActive(!hunts && !thief->carried());
        alarm->setActive(hunts && thief->agent->isEnabled());
    }

    void say(Sound line) const { playSoundAt(line, node().position()); }
    void sayOneOf(std::initializer_list<const char*> lines) const {
        say(Sound{lines.begin()[voice_.nextInt(0, static_cast<int>(lines.size()))]});
    }

    double quietUntil_ = 0;
    mutable RandomStream voice_;
};

// Of labels that would overlap on the screen: a rival's name yields to the creatures within a few metres of the player,
// whose labels are ranked by minus their distance from him, and an alarm to nothing.
constexpr float kNameTagPriority = -6;
constexpr float kAlarmPriority = 100;

Label3D& addFloatingText(Node& parent, std::string name, Vec3 at, float size, Color color) {
    auto& label = parent.addChild(std::move(name), at).add<Label3D>();
    label.style = theme::outlinedText(size, color);
    return label;
}

/// Gives each slot a different kind from the dearer half, which makes a rival's base worth a raid.
void addDisplayModels(std::span<const Ref<Node>> slots, std::span<const CreatureKind> kinds) {
    const auto dearer = kinds.subspan(kinds.size() / 2);
    int next = randomInt(0, static_cast<int>(dearer.size()));
    for (Node* slot : slots) {
        const CreatureKind& kind = dearer[next++ % dearer.size()];
        // A car is saved under its node's name.
        Node& model = slot->addChild(kind.name);
        makeCollectible(model, kind);
        model.getInChildren<MeshRenderer>()->maxDistance = kDisplaySeenUntil;
        model.setActive(false);
    }
}

void addLock(const Compound& compound, AIBase& base) {
    Node& locks = *compound.bars;
    Collider& bars =
        locks.addChild("Barrier").setLayer(layout::kPropLayer).add<BoxCollider>(Vec3{kGateWidth + 1, 16, .3});
    bars.meets = layerBit(layout::kPlayerLayer);
    bars.shapesNavMesh = false;
    addFloatingText(locks, "Hint", {0, 2.9, .3}, .5, kWhite).setText("LOCKED");
    base.BaseLocks = locks;
    base.node().add<OneWayBars>().bars = bars;

    base.LeftovertimerText =
        addFloatingText(*compound.root, "Countdown", kUp * (kGateHeight - .35F), .48, theme::kYellow);
    base.LeftovertimerText->fadeStart = 34;
    base.LeftovertimerText->fadeEnd = 40;

    Node& porch = base.node().addChild("Porch", kForward * 1.5F);
    addZone(porch, {kGateWidth, 4, 2.6}).meets = layerBit(layout::kPlayerLayer);
    auto& offer = porch.add<BasedUnlockedOnreward>();
    offer.AIBase = base;
    offer.onUnlocked.wire([] { playSound(Sound{"steal/unlock"}); });
}

AIBase& addRivalBase(Node& parent, int index, std::vector<Ref<Node>>& slots) {
    const RivalPlan& plan = kRivals[index];
    const layout::Plot& plot = layout::kRivalBases[index];
    const Compound compound =
        addCompound(parent, {.name = fmt::format("RivalBase {}", index),
                             .title = rivalName(index),
                             .plot = plot,
                             .color = plan.color,
                             .slots = {{-1.5, 0, -5.7}, {1.5, 0, -5.7}, {-4.5, 0, -5.7}, {4.5, 0, -5.7}}});
    Scenery lair(*compound.walls, "Lair");
    lair.add(plan.lair, {.at = {0, 0, 1.9F - plot.size.y}});
    makeProps(lair.finish());
    mergeStatic(*compound.walls, Scenery::kOneChunk);

    slots = compound.slots;
    for (Node* slot : slots) slot->setActive(false);
    for (const auto kinds : {commonCreatures(), carKinds()}) {
        addDisplayModels(std::span(slots).first(AIPlayer::kDisplaySlots), kinds);
    }

    // The volume ends in the middle of the bars: one who stands before them is not in it, one who is caught in them is.
    compound.inside->setActive(false);
    Node& guard = compound.root->addChild("Guard");
    Collider& yard = addZone(guard, {plot.size.x - 1, 8, plot.size.y - .5F});
    yard.setCenter(yard.center() - kForward * (plot.size.y - .5F) / 2.0F);
    auto& base = guard.add<AIBase>();
    base.unlockedByDefault = plan.unlockedByDefault;
    addLock(compound, base);
    return base;
}

NavAgent& addLegs(Node& node, float speed) {
    // Rivals pass through the player, whom a few of them could otherwise pen in.
    node.add<CapsuleCollider>(.35F, 1.7F, kUp * .85F).meets = layout::kGroundLayers;
    node.add<SphereCollider>(kBatReach, kUp * .9F).setTrigger().meets = layerBit(layout::kPlayerLayer);
    auto& body = node.add<RigidBody>().setKinematic();
    body.mass = .42F;  // The player's bat throws it about 1 m up and 2 m back.
    body.keepsUpright = true;
    auto& agent = node.add<NavAgent>();
    agent.speed = speed;
    agent.stoppingDistance = .9F;
    return agent;
}

AIStealingSystem& addThief(AIPlayer& rival, NavAgent& agent, const CharacterModel& model) {
    // At this height it reaches both what stands on the ground and what is carried overhead.
    Node& hands = rival.node().addChild("Hands", kUp * .85F).setLayer(layout::kRivalLayer);
    hands.add<SphereCollider>(.5F).setTrigger().meets = layerBit(layout::kSolidLayer);
    auto& thief = hands.add<AIStealingSystem>();
    thief.AIPlayer = rival;
    thief.animator = rival.node().require<Animator>();
    thief.agent = agent;
    thief.BlorvikPickPos = model.carryAnchor;
    return thief;
}

void addManners(AIPlayer& rival, AIStealingSystem& thief, int index) {
    Node& node = rival.node();
    auto& manners = node.add<RivalManners>();
    manners.rival = rival;
    manners.thief = thief;

    Label3D& name = addFloatingText(node, "NameTag", kUp * 2.25F, .3, blend(kRivals[index].color, kWhite, .55));
    name.setText(rivalName(index));
    name.priority = kNameTagPriority;
    manners.nameTag = name.node();
    Label3D& alarm = addFloatingText(node, "Alarm", kUp * 2.2F, .55, theme::kRed);
    alarm.style.outlineColor = kWhite;
    alarm.setText("!");
    alarm.priority = kAlarmPriority;
    alarm.node().add<PopIn>();
    manners.alarm = alarm.node().setActive(false);

    rival.onChase.wire(manners, &RivalManners::shout);
    rival.onHit.wire(manners, &RivalManners::yelp);
    rival.onHit.wire(addBlowEffect(node, AIPlayer::kKnockedOutSeconds));
    thief.onTheft.wire(manners, &RivalManners::gloat);
    addSwingEffect(node);

    auto& steps = node.add<AnimationEventReceiver>();
    thief.animator->on("OnFootstep", {steps, [&steps](AnimEvent) { steps.OnFootstep(); }});
}

void addRival(Node& parent, int index) {
    const layout::Spot& gate = layout::kRivalBases[index].gate;
    std::vector<Ref<Node>> slots;
    AIBase& base = addRivalBase(parent, index, slots);

    Node& node = parent.addChild(rivalName(index), gate.toWorld(kHome), euler(0, gate.yaw, 0));
    node.setLayer(layout::kRivalLayer).add<Animator>().setGraph(rivalGraph());
    const CharacterModel model = addRivalModel(node, index);
    auto& clearance = node.add<GivesWayToTheCamera>();
    for (MeshRenderer* part : node.getAllInChildren<MeshRenderer>()) clearance.renderers.emplace_back(*part);
    NavAgent& agent = addLegs(node, kRivals[index].speed);

    auto& rival = node.add<AIPlayer>();
    rival.AIBase = base;
    rival.BaseLockPos = base.node().addChild("Post", kForward * -1.5F);
    rival.MyblorvikChar = std::move(slots);
    rival.patrolRadius = kPatrolRadius;
    base.aIPlayer = rival;
    addManners(rival, addThief(rival, agent, model), index);
}

/// To the rivals, the street before the player's gate counts as part of the base, and tempts those who pass. It ends
/// short of the yard, so that one who is still sated by an earlier theft leaves it, and is ready again, on the way in.
void addLure(Node& parent) {
    Node& lure = addChild(parent, "Lure", layout::kPlayerBase.gate.place());
    Collider& street = addZone(lure, kLureSize);
    street.setCenter(street.center() + kForward * (kLureSize.z / 2 + .6F));
    street.meets = layerBit(layout::kRivalLayer);
    lure.add<MyBased>();
}

void makePlayerHittable(Node& player) {
    auto& handler = player.add<PlayerHitHandler>();
    handler.PlayerInputs = player.require<ThirdPersonInputs>();
    handler.playerAnim = player.require<Animator>();
    handler.characterController = player.require<CharacterController>();
    handler.onHit.wire(addBlowEffect(player, handler.knockbackTime + handler.stunDuration));
    addSwingEffect(player);
}

}  // namespace

void addRivals(StealWorld& world) {
    makePlayerHittable(world.player.hub->node());
    Node& rivals = world.root.addChild("Rivals");
    for (int index = 0; index < kRivalCount; ++index) addRival(rivals, index);
    addLure(rivals);
}

}  // namespace blorvik
