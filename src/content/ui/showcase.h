#pragma once

#include "content/ui/ui_kit.h"

namespace blorvik {

/// A 3D podium in a widget, framed for a figure of up to `height` metres. Add the model, facing +Z, to the node that
/// this gives: it turns gently from side to side.
Node& addShowcase(Node& parent, const Placement& placement, float height = 2.3F);

}  // namespace blorvik
