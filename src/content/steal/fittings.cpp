/*
 * Builds small pieces shared by the yards and signs, and hides lettering that falls beneath the
 * HUD. For the hiding, ClearOfTheHud asks liesUnderTheHud after each update, which projects the
 * board through the drawing camera and compares it with the HUD corners' last layout. The builders
 * add to the node or model they are given.
 */
#include "content/steal/fittings.h"

#include "content/steal/layout.h"
#include "content/ui/theme.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace blorvik {

bool liesUnderTheHud(const Node& board, const Area& face, float scale) {
    constexpr float kMargin = 24;  // Canvas units.
    const Camera* camera = drawingCamera();
    if (!camera || KeepsSignsClear::all().empty()) return false;
    const Vec2 window = ui().windowSize();
    const float pixelsPerUnit = ui().pixelsPerUnit();
    Area seen{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
        const Vec2 local = face.at(corner) * scale;
        const Vec3 world = board.position() + board.right() * local.x + board.up() * local.y;
        const std::optional<Vec2> pixel = camera->toScreen(world, window);
        // A corner without a screen position ends the test, and the lettering stays on.
        if (!pixel) return false;
        // Pixels count down from the top and the canvas up from the bottom, hence the flip.
        const Vec2 canvas = Vec2{pixel->x, window.y - pixel->y} / pixelsPerUnit;
        seen = {glm::min(seen.min, canvas), glm::max(seen.max, canvas)};
    }
    // Laying the HUD out anew would cost far more than this whole test.
    return std::ranges::any_of(KeepsSignsClear::all(), [&](const KeepsSignsClear* corner) {
        const Ui::Placed* placed = ui().find(corner->node());
        if (!placed) return false;
        const Area area = placed->frame.toScreen(placed->frame.area);
        return area.min.x - kMargin < seen.max.x && seen.min.x < area.max.x + kMargin &&
               area.min.y - kMargin < seen.max.y && seen.min.y < area.max.y + kMargin;
    });
}

void ClearOfTheHud::onLateUpdate() {
    // Only the first child is switched; this node stays active, so the test can bring the
    // lettering back.
    node().child(0).setActive(!liesUnderTheHud(node(), face_));
}

Label3D& addSignText(Node& parent, std::string_view text, const Place& place, Vec2 size, Color color) {
    // The label sits one node below "Sign", so a caller that wants the sign itself takes the label
    // node's parent.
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
    // Raised by half its height, so the box's bottom rests at the node.
    auto& zone = node.add<BoxCollider>(size, kUp * size.y / 2.0F);
    zone.setTrigger().meets = layerBit(layout::kPlayerLayer) | layerBit(layout::kRivalLayer);
    return zone;
}

void makeProps(Node& node) {
    // Colliders added after this call keep their own layer.
    for (Collider* collider : node.getAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->node().setLayer(layout::kPropLayer);
    }
}

void addPaving(Model& m, const Outline& outline, const Paint& paint, Vec3 at, int level) {
    constexpr float kLevelHeight = 0.012F;
    m.extrusion(outline, 0, paint, {.at = at + kUp * (kLevelHeight * level), .turn = {90, 0, 0}});
}

}  // namespace blorvik
