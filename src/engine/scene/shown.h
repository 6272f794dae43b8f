#pragma once

#include "engine/scene/node.h"

namespace blorvik {

/// Activates or deactivates a node that a scene may have left out.
inline void setShown(Node* node, bool shown) {
    if (node) node->setActive(shown);
}

/// The same for the node that carries a component.
inline void setShown(Component* component, bool shown) {
    if (component) component->node().setActive(shown);
}

}  // namespace blorvik
