#pragma once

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
class Label3D : public Listed<Label3D>, public Lettering {
public:
    /// When false it is a sign: it lies in the node's xy plane, and is read looking along the node's +z.
    bool facesCamera = true;
    Vec2 offset{0};        ///< Metres in the text's own plane. Lines stacked this way stay apart when seen from above.
    Vec2 bounds{0};        ///< The board to wrap and shrink into, in metres. With none, the text is aligned on a point.
    float fadeStart = 18;  ///< Metres from the camera.
    float fadeEnd = 24;

    Label3D();
};

}  // namespace blorvik
