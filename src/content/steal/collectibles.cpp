#include "content/steal/collectibles.h"

#include "content/steal/layout.h"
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
constexpr float kModelScale = 1.2F;
constexpr Vec3 kReach{2.2, 2.4, 2.2};  ///< Metres, whatever the scale.

struct LabelLook {
    float size;
    Color color;
    float height;     ///< Metres above the model.
    float seenUntil;  ///< Metres from the camera, which is about 7 behind the player.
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
    auto& label = labels.addChild(std::move(name)).add<Label3D>();
    label.style = theme::outlinedText(look.size, look.color);
    label.offset = {0, look.height};
    label.fadeStart = look.seenUntil - 1.5F;
    label.fadeEnd = look.seenUntil;
    return label;
}

}  // namespace

BlorvikCharacter& makeCollectible(Node& node, const CreatureKind& kind) {
    const float scale = isIn(carKinds(), kind) ? kCarScale : kCreatureScale;
    node.setLocalScale(scale);
    node.add<BoxCollider>(kReach / scale, kUp * kReach.y / 2.0F / scale).setTrigger().meets =
        layerBit(layout::kPlayerLayer) | layerBit(layout::kRivalLayer);

    auto& creature = node.add<BlorvikCharacter>();
    creature.characterName = kind.name;
    creature.buyCost = kind.price;
    creature.sellValue = kind.sellValue;
    creature.moneyPerSecond = kind.income;
    creature.NameSound = kind.voice();

    Node& body = node.addChild("Body").setLocalScale(kModelScale);
    creature.animator = addCreatureModel(body, kind);
    body.getInChildren<MeshRenderer>()->farDistance = 16;

    // The creature hides its child "Price". Players need to see what it sells for, so that label lives with the others.
    node.addChild("Price");
    Node& labels = node.addChild("Labels", kUp * kind.labelHeight * kModelScale).setLocalScale(1 / scale);
    creature.Moneygeneratepersec = addLabel(labels, "Income", {0.3F, rgb(0x9dff6e), 0.08F, 16});
    creature.Name = addLabel(labels, "Name", {0.38F, nameColor(kind), 0.42F, 16});
    creature.Price = addLabel(labels, "Value", {0.26F, theme::kPaper, 0.76F, 11});
    Node& foot = node.addChild("Foot", Vec3{0, 0.45F, 1.15F} / scale).setLocalScale(1 / scale);
    creature.Collected = addLabel(foot, "Collected", {0.42F, theme::kYellow, 0.2F, 20});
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
