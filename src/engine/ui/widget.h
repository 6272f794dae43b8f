#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"

namespace blorvik {

class Control;
class Layout;
class Painter;

/// Where a widget lies in its parent. `pinned`, `centered` and `stretched` make the usual ones.
struct Placement {
    Vec2 anchorMin = anchor::kBottomLeft;
    Vec2 anchorMax = anchor::kTopRight;
    Vec2 pivot = anchor::kCenter;
    Vec2 offset{0};
    Vec2 size{0};
};

/// A fixed size, with its own `corner` at `offset` from the same point of the parent.
Placement pinned(Vec2 corner, Vec2 offset, Vec2 size);
Placement centered(Vec2 size, Vec2 offset = Vec2(0));
/// The whole parent, less the margins.
Placement stretched(const Insets& margins = {});

/// Gives a node under a `Canvas` its rectangle. Later children are drawn over earlier ones, and all over the parent.
///
/// The node's local x and y move the pivot away from the anchors, and its scale and roll act about the pivot, so
/// tweens of the node slide, pop and spin the widget. A node without a widget has its parent's rectangle.
class Widget : public Component {
public:
    Vec2 anchorMin = anchor::kBottomLeft;  ///< The two anchors span a part of the parent.
    Vec2 anchorMax = anchor::kTopRight;
    Vec2 pivot = anchor::kCenter;
    Vec2 size{0};  ///< Added to the span of the anchors.

    bool fitWidth = false;  ///< Takes the preferred width of the node's text or layout instead of `size.x`.
    bool fitHeight = false;
    bool insideSafeArea = false;  ///< Anchors only to the part of the parent that is clear of notches.
    bool clips = false;           ///< Descendants are neither drawn nor touched outside it.
    bool shrinksToFit = false;    ///< Scales down about its pivot, never up, to keep clear of the screen's edges.
    bool blocksTouches = false;   ///< A panel or its backdrop: controls beneath it let go and cannot be reached.
    float alpha = 1;              ///< Fades it with its descendants; at 0 they are as good as inactive.

    void place(const Placement& placement);

    /// `size`, or the content's along the axes that fit.
    Vec2 wantedSize() const;
    /// Where it is now, in canvas units from the bottom left of the screen; none while it is not shown.
    std::optional<Area> screenArea() const;
};

/// Adds a child node with a widget.
Widget& addWidget(Node& parent, std::string name, const Placement& placement = {});

/// The root of a tree of widgets; it covers the screen. Keep its node across scenes to keep the tree.
class Canvas : public Component {
public:
    int sortOrder = 0;  ///< Higher is drawn later and touched first. Of equals, the one enabled last is on top.

private:
    void onEnable() override;
    void onDisable() override;
};

/// A node's rectangle and looks, as worked out from its ancestors.
struct Frame {
    Area area;        ///< In the node's own space, whose origin is the pivot.
    Affine toScreen;  ///< From that space to canvas units.
    Affine toDrawn;   ///< The same with the squash of pressed buttons, which must not move their edges under a finger.
    Area clip;        ///< In canvas units.
    float alpha = 1;
    bool greyed = false;

    Vec2 screenCenter() const { return toScreen(area.center()); }
    bool contains(Vec2 screenPoint) const {
        return clip.contains(screenPoint) && area.contains(toScreen.undo(screenPoint));
    }
};

/// What a widget shows or does: an image, a text, a control, a layout. A node may carry several.
class Element : public Component {
public:
    /// The size that its content asks for, if it has an opinion.
    virtual std::optional<Vec2> preferredSize() { return std::nullopt; }
    /// Called before the node is drawn and its children are placed; may change the frame for them all.
    virtual void arrange(Frame& /*frame*/) {}
    /// Draws into `area`, in the node's own space.
    virtual void paint(Painter& /*painter*/, const Area& /*area*/) {}

    // Asked of every shown element in every frame, where a failing dynamic_cast would be most of the cost.
    virtual Control* asControl() { return nullptr; }
    virtual Layout* asLayout() { return nullptr; }
};

}  // namespace blorvik
