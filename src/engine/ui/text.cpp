#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace blorvik {

std::optional<Vec2> Text::preferredSize() {
    const Widget* widget = node().get<Widget>();
    if (!widget || widget->fitWidth) return measure(kInfinity);
    // A width that comes from the parent is known only once the text has been arranged.
    const float width = width_ > 0 ? width_ : widget->size.x;
    return measure(width > 0 ? width : kInfinity);
}

void Text::arrange(Frame& frame) {
    width_ = frame.area.size().x;
}

void Text::paint(Painter& painter, const Area& area) {
    painter.text(typeset(area), style);
}

Label3D::Label3D() {
    style.size = 0.4F;
    style.outline = 0.12F;
}

}  // namespace blorvik
