#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/widget.h"

namespace blorvik {

class Button;
class Control;
class Layout;
class TouchRouter;
enum class Hotkey : std::uint8_t;

/// Lays out the canvases and hands them the player's fingers and keys. It needs no GL context.
class Ui : public Service<Ui> {
public:
    /// One shown node.
    struct Placed {
        Node* node;
        Frame frame;
        Control* control;
        bool blocksTouches;
    };

    /// Window pixels at the edges that notches and rounded corners make unsafe.
    Insets unsafeEdges;

    Ui();
    ~Ui();

    /// The window's size in pixels.
    void resize(Vec2 pixels);
    Vec2 windowSize() const { return window_; }
    float pixelsPerUnit() const;
    /// The screen in canvas units: at least `kReferenceSize` each way, or that turned on its side in a tall window.
    Vec2 size() const { return window_ / pixelsPerUnit(); }
    /// Between window pixels, from the top left, and canvas units, from the bottom left.
    Vec2 fromWindow(Vec2 pixel) const;
    Vec2 toWindow(Vec2 point) const;

    /// Delivers this frame's input. It costs nothing while the player does nothing.
    void update();
    /// The control that the keys have focused, while the player should see that; null otherwise.
    const Control* keyFocus() const;
    /// The button that a key would press now, as of the last arrangement; null if none.
    const Button* hotkeyTarget(Hotkey key) const;

    /// Works out afresh every shown node, in drawing order. The list lasts until the next call.
    std::span<const Placed> arrange();
    /// The last one; empty once nodes that it would point to may have been freed.
    std::span<const Placed> arrangement() const;
    /// Looks into the last arrangement; null for a node that is not shown.
    const Placed* find(const Node& node) const;
    /// The top-most control or blocking widget at a point of the last arrangement, if any.
    const Placed* hit(Vec2 point) const;
    /// Whether a blocking widget other than its own descendants lies over `placed` at that point.
    bool isBlocked(const Placed& placed, Vec2 point) const;

private:
    friend class Canvas;

    void arrangeNode(Node& node, Frame frame);
    void arrangeChildren(Node& node, const Frame& frame, Layout* layout);
    Area safeArea() const;
    /// About a widget's pivot: what keeps one that shrinks to fit, as big as this on the screen, inside the safe area.
    Affine fitScale(const Area& onScreen) const;
    bool isCanvas(const Node& node) const;

    Vec2 window_ = kReferenceSize;
    std::vector<Canvas*> canvases_;
    std::vector<Placed> placed_;
    std::uint64_t arrangedAt_ = 0;  ///< The scene graph's count of freeings then.
    std::unique_ptr<TouchRouter> router_;
};

Ui& ui();

}  // namespace blorvik
