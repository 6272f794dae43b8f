#pragma once

#include "engine/scene/node.h"

namespace blorvik {

class LineRenderer;

/// Draws the way from its node to a destination, along the navigation mesh, with its node's line renderer.
class NavmeshPathDraw : public Component {
public:
    Ref<Node> destination;  ///< Without one, the line drawn last stays.
    bool recalculatePath = true;
    float recalculationTime = 0.1F;
    LayerMask groundLayers = kAllLayers;

    void Draw();
    void Stop();

private:
    void onCreate() override;
    void onUpdate() override;
    Vec3 grounded(Vec3 point) const;

    Ref<LineRenderer> lr;
    float time = 0;  ///< Since the last redraw.
    bool stopped = false;
};

}  // namespace blorvik
