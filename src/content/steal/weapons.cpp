/*
 * Builds the weapon bag and the pickups that stand in the world. addBag puts the inventory on the
 * player's hub and a card for each weapon into the bag's window; a card then reads the inventory
 * every update to choose its look. addPickup stands a weapon over a pad, in a zone that meets the
 * player's layer. Both show the weapon through addLeaningWeapon, and one weapon index ties titles,
 * poses, buttons and pickups together.
 */
#include "steal/player/weapons.h"

#include "content/models/people/gear.h"
#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "content/ui/ui_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stage_view.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

using namespace theme;

// In the order of kWeapons, by the same index. A title too few would still compile and leave a
// null pointer.
constexpr std::array<const char*, kWeaponCount> kWeaponTitles{"BAT",    "AXE",   "SPEAR",   "KATANA",
                                                              "HAMMER", "CHAIR", "CHAINSAW"};
constexpr Vec2 kCardSize{186, 196};

/// How a weapon stands in its card: each is turned to the side it is known by.
struct CardPose {
    float lean = -42;  ///< Degrees from upright, to the right.
    float turn = 0;    ///< Degrees about the upright, after it is turned broadside on.
};
constexpr std::array<CardPose, kWeaponCount> kCardPoses{{
    {},                          // bat
    {},                          // axe
    {},                          // spear
    {},                          // katana
    {},                          // hammer
    {.lean = -12, .turn = 124},  // chair: standing, its seat and legs seen from the side
    {.lean = -78},               // chainsaw: its bar reaching out
}};
constexpr float kPickupSeenUntil = 28;

/// Shows a weapon of the bag as in hand, as owned, or as a shadow of what is still to be found.
class BagCard : public Component {
public:
    Ref<PlayerBagInventory> bag;
    int index = 0;
    Ref<Image> face;
    Ref<MeshRenderer> model;
    Ref<Node> tick;
    Ref<Node> lock;

private:
    // Brings the card up to date as the bag opens. It reads every reference above, so they must be
    // set before the scene wakes.
    void onEnable() override { onUpdate(); }

    void onUpdate() override {
        // Whether the button is active tells whether the weapon is owned. This component sits on
        // the cell above the button, so it keeps running while the button is off.
        const bool owned = bag->WeaponButtons[index]->isActive();
        const bool inHand = bag->defaulWeaponIndex == index;
        face->box = raisedBox(inHand ? kYellow : kBlue);
        model->material = owned ? Material{} : Material{.tint = rgb(0), .emission = kSand.shaded(0.68F), .unlit = true};
        tick->setActive(inHand);
        lock->setActive(!owned);
    }
};

/// 1 m long and leaning, with its middle at `parent` and its broad side to the front, turned by `yaw` from there.
MeshRenderer& addLeaningWeapon(Node& parent, int index, float lean, float yaw = 0) {
    Node& leaning = addChild(parent, "Leaning", {.turn = {0, 0, lean}});
    MeshRenderer& model = addDesign(leaning.addChild("Model"), kWeapons[index]);
    const Bounds bounds = model.mesh->bounds;
    // A mesh 0.2 wide and 0.9 deep is turned by 90 degrees to lay its depth across the view; yaw
    // adds to that.
    const Quat turn = euler(0, (bounds.size().z > bounds.size().x ? 90 : 0) + yaw, 0);
    // A point p ends at turn * (p - center), so the middle lies on the origin, and the lean and
    // scale of the parent leave it there.
    model.node().setLocalPose(turn * -bounds.center(), turn);
    // A weapon 1.6 m tall is scaled by 0.625. The mesh must have some height to divide by.
    leaning.setLocalScale(1 / bounds.size().y);
    return model;
}

MeshRenderer& addWeaponPicture(Node& card, int index) {
    auto& stage = card.addChild("Stage").add<Stage>();
    stage.target = Vec3{0};
    stage.eye = {0.45F, 0.3F, -1.95F};
    addGroup(card, "Picture", pinned(anchor::kTop, {0, -6}, {170, 140})).add<StageView>(stage);
    return addLeaningWeapon(stage.node(), index, kCardPoses[index].lean, kCardPoses[index].turn);
}

void addBagCard(Node& grid, PlayerBagInventory& bag, int index) {
    Node& cell = addBox(grid, "Weapon", sized(kCardSize), wellBox()).node();
    Button& button = addCardButton(cell, kWeapons[index].name, stretched(), kBlue);
    button.onClick.wire(bag, [&bag, index] { bag.ActiveItem(index); });
    // Must land at position index, so the cards have to be added in ascending order from 0.
    bag.WeaponButtons.push_back(button.node());

    auto& card = cell.add<BagCard>();
    card.bag = bag;
    card.index = index;
    card.face = button.node().require<Image>();
    card.model = addWeaponPicture(cell, index);
    addLabel(cell, "Title", kWeaponTitles[index], pinned(anchor::kBottom, {0, 16}, {170, 36}), 30);
    card.tick = addIcon(cell, "tick_badge", pinned(anchor::kTopRight, {8, 8}, Vec2{54})).node();
    card.lock = addIcon(cell, "lock", pinned(anchor::kTopLeft, {6, -8}, Vec2{42})).node();
}

void addBag(StealWorld& world) {
    auto& bag = world.player.hub->node().add<PlayerBagInventory>();
    world.player.hub->PlayerBagInventory = bag;
    // Exactly 4 by 2 cells: 4 * 186 + 3 * 14 = 786 and 2 * 196 + 14 = 406. Seven weapons and the
    // hint fill them. When tall, 3 by 3 cells take 586 by 616, with one left over.
    Node& grid = addGrid(*world.hud.bagBody, "Weapons", centered({786, 406}), 4, Vec2{14});
    whenTall(grid, {.size = {586, 616}, .columns = 3});
    for (int index = 0; index < kWeaponCount; ++index) addBagCard(grid, bag, index);

    Node& hint = addGroup(grid, "Hint", sized(kCardSize));
    addIcon(hint, "map", pinned(anchor::kTop, {0, -8}, Vec2{80}));
    addParagraph(hint, "Text", "Find more weapons around the park!", pinned(anchor::kBottom, {0, 8}, {176, 96}), 25);
}

void pickupPad(Model& m) {
    m.lathe({{.95, 0}, {.85, .14}, {.66, .14}}, glossy(palette::kPurple), {}, 12);
    m.lathe({{.66, .14}, {0, .14}}, glowing(palette::kButter), {}, 12);
}

void addPickup(Node& parent, int index, const layout::Spot& spot) {
    Node& node = addChild(parent, std::string("Pickup ") + kWeapons[index].name, spot.place());
    addZone(node, {2, 3, 2}).meets = layerBit(layout::kPlayerLayer);
    addModel(node.addChild("Pad"), pickupPad, {.castsShadows = false}).maxDistance = kPickupSeenUntil;
    node.addChild("Sparkles", kUp * .2F)
        .add<ParticleEmitter>(ParticleStyle{.shape = Shape::Sparkle,
                                            .colors = {palette::kWhite, palette::kButter},
                                            .rate = 5,
                                            .lifetime = {1.2F, 1.8F},
                                            .size = {.25F, .45F},
                                            .endScale = .2F,
                                            .speed = {.9F, 1.4F},
                                            .spread = 5,
                                            .area = {1.2, 0, 1.2},
                                            .prewarmed = true});
    auto& title = node.addChild("Title", kUp * 2.75F).add<Label3D>();
    title.style = outlinedText(.42F, kYellow);
    title.setText(kWeaponTitles[index]);

    // Makes the weapon 1.8 m long. Leaning by 25 degrees, its length reaches about 0.82 m above
    // and below its middle, which keeps it between the pad's top at 0.14 and the title at 2.75.
    Node& weapon = node.addChild(kWeapons[index].name, kUp * 1.3F).setLocalScale(1.8F);
    MeshRenderer& model = addLeaningWeapon(weapon, index, 25);
    model.material = {.rimGlow = rgb(0x806020), .castsShadows = false};
    model.maxDistance = kPickupSeenUntil;

    auto& pickup = node.add<PickupWeapon>();
    pickup.index = index;
    pickup.target = weapon;
}

}  // namespace

void addWeapons(StealWorld& world) {
    addBag(world);
    // Everybody begins with the first.
    Node& pickups = world.root.addChild("WeaponPickups");
    // Weapon 0 has no spot, so the spots run one behind: weapon 1 stands at spot 0, weapon 6 at
    // spot 5.
    for (int index = 1; index < kWeaponCount; ++index) addPickup(pickups, index, layout::kWeaponPickups[index - 1]);
}

}  // namespace blorvik
