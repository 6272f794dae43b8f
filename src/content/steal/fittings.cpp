#include "content/steal/fittings.h"

#include "content/steal/layout.h"
#include "content/ui/theme.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace blorvik {

Label3D& addSignText(Node& parent, std::string_view text, const Place& place, Vec2 size, Color color) {
    auto& label = addChild(parent, "Sign", place).addChild("Text", Vec3{0}, euler(0, 180, 0)).add<Label3D>();
    label.style = theme::outlinedText(size.y * 0.85F, color);
    label.facesCamera = false;
    label.bounds = size;
    label.fadeStart = 70;
    label.fadeEnd = 80;
    label.setText(text);
    return label;
}

BoxCollider& addZone(Node& node, Vec3 size) {
    auto& zone = node.add<BoxCollider>(size, kUp * size.y / 2.0F);
    zone.setTrigger().meets = layerBit(layout::kPlayerLayer) | layerBit(layout::kRivalLayer);
    return zone;
}

void makeProps(Node& node) {
    for (Collider* collider : node.getAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->node().setLayer(layout::kPropLayer);
    }
}

void addPaving(Model& m, const Outline& outline, const Paint& paint, Vec3 at, int level) {
    constexpr float kLevelHeight = 0.012F;
    m.extrusion(outline, 0, paint, {.at = at + kUp * (kLevelHeight * level), .turn = {90, 0, 0}});
}

}  // namespace blorvik
