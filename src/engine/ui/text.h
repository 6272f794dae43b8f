#pragma once

#include <optional>

#include "engine/render/listed.h"
#include "engine/ui/lettering.h"
#include "engine/ui/widget.h"

namespace blorvik {

/// Text in a widget's rectangle.
class Text : public Element, public Lettering {
public:
    std::optional<Vec2> preferredSize() override;
    void arrange(Frame& frame) override;
    void paint(Painter& painter, const Area& area) override;

private:
    float width_ = 0;  ///< Of the rectangle when it was last arranged.
};

/// Outlined text at a node in the world. Solid things hide it; all labels together cost one draw.
///
/// Those that face the camera never overlap on the screen. The labels of one parent node make one block, and the
/// blocks take their places in order of `priority`, the nearer first of equals: a block that would overlap one
/// already placed, or a `LabelClearance`, rises until it is clear, and if it cannot it is not drawn.
class Label3D : public Listed<Label3D>, public Lettering {
public:
    /// When false it is a sign: it lies in the node's xy plane, and is read looking along the node's +z.
    bool facesCamera = true;
    Vec2 offset{0};        ///< Metres in the text's own plane. Lines stacked this way stay apart when seen from above.
    Vec2 bounds{0};        ///< The board to wrap and shrink into, in metres. With none, the text is aligned on a point.
    float fadeStart = 18;  ///< Metres from the camera.
    float fadeEnd = 24;
    float alpha = 1;     ///< Fades it further.
    float priority = 0;  ///< Of its block, the highest counts.

    /// Where the last frame drew it, in window pixels from the top left; empty when it was not drawn, and for a sign.
    std::optional<Area> drawnArea;
    /// The real time at which it came back after it had to yield its place, which it fades in from; infinite while it
    /// yields.
    double backSince = -kInfinity;

    Label3D();
};

/// Keeps the labels that face the camera off a box about its node, such as the player whom no label may cover.
class LabelClearance : public Listed<LabelClearance> {
public:
    Vec3 size{1};    ///< Metres, along the world's axes.
    Vec3 center{0};  ///< From the node, in the world's axes.
};

}  // namespace blorvik
