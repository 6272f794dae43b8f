/*
 * Turns placements into a widget's anchors, size and node position, and reports a widget's size
 * and place on screen. The placement helpers feed `place`, which `addWidget` calls on a fresh
 * child node. A canvas is listed in `ui()` only between its `onEnable` and `onDisable`, in the
 * order of enabling.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui.h"

namespace blorvik {

Placement pinned(Vec2 corner, Vec2 offset, Vec2 size) {
    return {.anchorMin = corner, .anchorMax = corner, .pivot = corner, .offset = offset, .size = size};
}

Placement centered(Vec2 size, Vec2 offset) {
    return pinned(anchor::kCenter, offset, size);
}

// The size is added to the parent's span, so margins make it negative. With left 10 and right 30,
// the width shrinks by 40 and the centre moves by -10, which leaves exactly those gaps.
Placement stretched(const Insets& margins) {
    return {.offset = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0F,
            .size = -margins.total()};
}

void Widget::place(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    size = placement.size;
    node().setLocalPosition({placement.offset, 0});
}

Vec2 Widget::wantedSize() const {
    if (!fitWidth && !fitHeight) return size;
    for (const auto& component : node().components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        // The first element with a preference decides for both axes; later ones are not asked.
        if (const auto preferred = element ? element->preferredSize() : std::nullopt) {
            return {fitWidth ? preferred->x : size.x, fitHeight ? preferred->y : size.y};
        }
    }
    return size;
}

std::optional<Area> Widget::screenArea() const {
    // `find` must see the current layout, so arranging comes first.
    ui().arrange();
    const Ui::Placed* placed = ui().find(node());
    if (!placed) return std::nullopt;
    return placed->frame.toScreen(placed->frame.area);
}

Widget& addWidget(Node& parent, std::string name, const Placement& placement) {
    Widget& widget = parent.addChild(std::move(name)).add<Widget>();
    widget.place(placement);
    return widget;
}

void Canvas::onEnable() {
    ui().canvases_.push_back(this);
}

void Canvas::onDisable() {
    std::erase(ui().canvases_, this);
}

}  // namespace blorvik
