#pragma once

#include <cstdint>

#include "engine/ui/widget.h"

namespace blorvik {

enum class Flow : std::uint8_t { Row, Column, Grid };

/// How a `Layout` lines up its children.
struct LayoutStyle {
    Flow flow = Flow::Column;
    Vec2 spacing{0};
    Insets padding{};
    Vec2 align = anchor::kCenter;  ///< Of the whole block in the rectangle, and of each child in its cell.
    int columns = 1;               ///< Of a grid, whose cells are all as large as its largest child.
};

/// Lines up the active child widgets from the top left, at their wanted sizes. It stands in for their anchors only:
/// a child's local position still moves it.
class Layout : public Element {
public:
    LayoutStyle style;

    std::optional<Vec2> preferredSize() override;
    Layout* asLayout() final { return this; }

    /// Hands out the rectangles of the children, in their order.
    class Cursor {
    public:
        Cursor(const Layout& layout, const Area& area);
        Area next(Vec2 childSize);

    private:
        LayoutStyle style_;
        Vec2 cell_{0};
        Vec2 start_{0};  ///< The block's top left.
        Vec2 pen_{0};
        int placed_ = 0;
    };

private:
    struct Extent {
        Vec2 block{0};
        Vec2 largestChild{0};
    };

    Extent measure() const;
};

}  // namespace blorvik
