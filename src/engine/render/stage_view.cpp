/*
 * Draws the finished picture over the widget's area, or nothing while there is none.
 */
#include "engine/render/stage_view.h"

#include "engine/ui/painter.h"

namespace blorvik {

void StageView::paint(Painter& painter, const Area& area) {
    if (picture != 0) painter.texture(picture, area, Color{});
}

}  // namespace blorvik
