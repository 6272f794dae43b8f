#include "content/steal/collectibles.h"

#include "content/steal/camera_clearance.h"
#include "content/steal/fittings.h"
#include "content/steal/show_off.h"
#include "content/ui/theme.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "steal/creatures/creature.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

// The base gives these scales to what it loads.
constexpr float kCreatureScale = 0.7F;
constexpr float kCarScale = 0.4F;
constexpr float kCreatureEnlargement = 1.2F;  ///< To stand about as tall as the player.
constexpr Vec3 kReach{2.2, 2.4, 2.2};         ///< Metres, whatever the scale.
constexpr Vec3 kFreeReach{3.4, 2.4, 3.4};

struct LabelLook {
    float size;
    Color color;
    float height;  ///< Metres above the model.
};

/// Lets the player reach a creature from farther away while it stands free, with no neighbours in slots beside it.
class Reach : public Component {
public:
    explicit Reach(BoxCollider& trigger) : trigger_(trigger) {}

private:
    void onLateUpdate() override {
        const bool standsFree = node().parent() == nullptr;
        if (std::exchange(stoodFree_, standsFree) == standsFree) return;
        trigger_->setSize((standsFree ? kFreeReach : kReach) / node().worldScale());
    }

    Ref<BoxCollider> trigger_;
    bool stoodFree_ = false;
};

bool isIn(std::span<const CreatureKind> kinds, const CreatureKind& kind) {
    return std::ranges::any_of(kinds, [&](const CreatureKind& other) { return &other == &kind; });
}

/// The dearer the kind, the warmer its name.
Color nameColor(const CreatureKind& kind) {
    if (kind.price >= 50'000) return rgb(0xff8ad0);
    if (kind.price >= 10'000) return rgb(0xffa94d);
    if (kind.price >= 2'000) return rgb(0xd3b0ff);
    if (kind.price >= 500) return rgb(0x8fdcff);
    return theme::kWhite;
}

Label3D& addLabel(Node& labels, std::string name, const LabelLook& look) {
    auto& label = labels.addChild(std::move(name)).setLocalScale(0).add<Label3D>();
    label.style = theme::outlinedText(look.size, look.color);
    label.offset = {0, look.height};
    label.fadeStart = 24;
    label.fadeEnd = 28;
    return label;
}

/// Turns the model towards the player, and keeps what is far away cheap.
void addShowOff(BlorvikCharacter& creature, BoxCollider& trigger, Node& body, bool isCar) {
    auto& show = creature.node().add<ShowOff>();
    show.creature = creature;
    show.trigger = trigger;
    show.turntable = body;
    show.bestSide = isCar ? 32 : 0;
    show.renderer = body.getInChildren<MeshRenderer>();
    show.renderer->farDistance = 13;
    show.renderer->maxDistance = 44;
    creature.node().add<GivesWayToTheCamera>().renderers = {show.renderer};
}

/// The labels stand `height` above the creature in its own space, and undo its `scale` so that they keep their size.
void addLabels(BlorvikCharacter& creature, const CreatureKind& kind, float height, float scale) {
    Node& node = creature.node();
    // The creature hides its child "Price". Players need to see what it sells for, so that label lives with the others.
    node.addChild("Price");
    Node& labels = node.addChild("Labels", kUp * height).setLocalScale(1 / scale);
    creature.Moneygeneratepersec = addLabel(labels, "Income", {0.32F, rgb(0x9dff6e), 0.1F});
    creature.Name = addLabel(labels, "Name", {0.42F, nameColor(kind), 0.47F});
    creature.Price = addLabel(labels, "Value", {0.3F, theme::kPaper, 0.85F});
    creature.Collected = addLabel(labels, "Collected", {0.42F, theme::kYellow, 0.1F});
}

}  // namespace

BlorvikCharacter& makeCollectible(Node& node, const CreatureKind& kind) {
    const bool isCar = isIn(carKinds(), kind);
    const float scale = isCar ? kCarScale : kCreatureScale;
    node.setLocalScale(scale);
    BoxCollider& trigger = addZone(node, kReach / scale);
    node.add<Reach>(trigger);

    auto& creature = node.add<BlorvikCharacter>();
    creature.characterName = kind.name;
    creature.buyCost = kind.price;
    creature.sellValue = kind.sellValue;
    creature.moneyPerSecond = kind.income;
    creature.NameSound = kind.voice();

    const float enlargement = isCar ? 1 : kCreatureEnlargement;
    Node& body = node.addChild("Body").setLocalScale(enlargement);
    creature.animator = addCreatureModel(body, kind);
    // Its body and shadow lie within this of its feet; a crowd out of view then costs little.
    creature.animator->posedInViewWithin = 3;
    addShowOff(creature, trigger, body, isCar);
    addLabels(creature, kind, kind.labelHeight * enlargement, scale);
    return creature;
}

Template collectibleTemplate(const CreatureKind& kind) {
    return {kind.name, [&kind](Node& node) { makeCollectible(node, kind); }};
}

std::vector<Template> collectibleTemplates(std::span<const CreatureKind> kinds) {
    std::vector<Template> templates;
    for (const CreatureKind& kind : kinds) templates.push_back(collectibleTemplate(kind));
    return templates;
}

std::span<const CreatureKind> kindsOfMode() {
    return selectedMode() == WorldMode::Cars ? carKinds() : commonCreatures();
}

}  // namespace blorvik
