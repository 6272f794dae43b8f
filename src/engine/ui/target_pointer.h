#pragma once

#include <functional>

#include "engine/render/listed.h"
#include "engine/ui/widget.h"

namespace blorvik {

/// While enabled, has the `TargetPointer` show the way to its node. Of several, the one enabled last counts.
class TargetMarker : public Listed<TargetMarker> {
public:
    float height = 0.3F;  ///< Metres above the node.
};

/// Carries its widget, an arrow drawn pointing down, to the marked target: it bobs over one that is in view, and else
/// points the way from the edge of the screen. Without a target it is hidden. Add it before the node's other elements.
class TargetPointer : public Element {
public:
    float margin = 110;  ///< Canvas units that it keeps from the edges.
    /// Points down the screen at a target behind the camera, for a player who can walk that way without turning.
    bool pointsBack = false;
    /// Given the target, the point to show for now, such as a door on the way there. Unset, it is the target.
    std::function<Vec3(Vec3 target)> route;

    void arrange(Frame& frame) override;
};

}  // namespace blorvik
