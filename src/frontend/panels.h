#pragma once

#include "engine/scene/shown.h"
#include "engine/ui/controls.h"

namespace blorvik {

/// There is no stack of screens: each move shows its target and then hides the panel that it came from.
inline void switchPanel(Component& from, Component& to) {
    to.node().setActive(true);
    from.node().setActive(false);
}

}  // namespace blorvik
