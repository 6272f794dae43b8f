#pragma once

#include "engine/render/camera.h"
#include "engine/ui/widget.h"

namespace blorvik {

/// Fills its widget with the picture of a Stage, so that a model can stand between two layers of the UI.
class StageView : public Listed<StageView, Element> {
public:
    explicit StageView(Ref<Stage> shown = {}) : stage(shown) {}

    Ref<Stage> stage;
    unsigned picture = 0;  ///< The GL texture that the renderer has drawn for this frame, if any.

    void paint(Painter& painter, const Area& area) override;
};

}  // namespace blorvik
