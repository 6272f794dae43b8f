/*
 * Measures the active child widgets as one block and hands out their rectangles from its top left,
 * with y pointing up. The preferred size and the cursor share that measurement, so they agree on
 * the block. The cursor keeps a running pen, so it needs one call per measured child, in order.
 */
#include "engine/ui/layout.h"

namespace blorvik {

std::optional<Vec2> Layout::preferredSize() {
    return measure().block + style.padding.total();
}

Layout::Extent Layout::measure() const {
    Vec2 sum{0};
    Vec2 largest{0};
    int count = 0;
    for (const auto& child : node().children()) {
        const Widget* widget = child->isActive() ? child->get<Widget>() : nullptr;
        if (!widget) continue;
        const Vec2 size = widget->wantedSize();
        sum += size + style.spacing;
        largest = glm::max(largest, size);
        ++count;
    }
    if (count == 0) return {};

    // Every child added a gap after itself, so the last one comes off.
    sum -= style.spacing;
    if (style.flow == Flow::Row) return {{sum.x, largest.y}, largest};
    if (style.flow == Flow::Column) return {{largest.x, sum.y}, largest};
    const int columns = std::clamp(style.columns, 1, count);
    // Rows round up: 5 children in 3 columns give (5 + 2) / 3 = 2.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    return {cells * (largest + style.spacing) - style.spacing, largest};
}

Layout::Cursor::Cursor(const Layout& layout, const Area& area) : style_(layout.style) {
    const Area inner = area.inset(style_.padding);
    auto [block, largestChild] = layout.measure();
    // With the full inner height as its cell, each child is aligned across the row by itself.
    if (style_.flow == Flow::Row) block.y = inner.size().y;
    if (style_.flow == Flow::Column) block.x = inner.size().x;
    cell_ = style_.flow == Flow::Grid ? largestChild : block;
    start_ = inner.min + (inner.size() - block) * style_.align + Vec2(0, block.y);
    pen_ = start_;
}

Area Layout::Cursor::next(Vec2 childSize) {
    Vec2 cell = cell_;
    if (style_.flow == Flow::Row) cell.x = childSize.x;
    if (style_.flow == Flow::Column) cell.y = childSize.y;
    // The pen marks the cell's top, hence the subtracted height.
    const Vec2 min = pen_ - Vec2(0, cell.y) + (cell - childSize) * style_.align;

    ++placed_;
    const bool endsLine =
        style_.flow == Flow::Column || (style_.flow == Flow::Grid && placed_ % std::max(style_.columns, 1) == 0);
    if (endsLine) {
        pen_ = {start_.x, pen_.y - cell.y - style_.spacing.y};
    } else {
        pen_.x += cell.x + style_.spacing.x;
    }
    return {min, min + childSize};
}

}  // namespace blorvik
