#pragma once

#include "engine/scene/shown.h"
#include "engine/ui/controls.h"

// What every menu panel does with its parts. A part that the scene left out is skipped.
namespace blorvik {

/// There is no stack of screens: each move shows its target and then hides the panel that it came from.
inline void switchPanel(Component& from, Component& to) {
    to.node().setActive(true);
    from.node().setActive(false);
}

template <class Owner, class Handler>
void bindClick(Button* button, Owner* owner, Handler handler) {
    if (button) button->onClick.add(owner, handler);
}

/// Replaces the listeners that earlier showings of a panel added.
template <class Owner, class Handler>
void rebindClick(Button* button, Owner* owner, Handler handler) {
    if (button) button->onClick.removeAllListeners();
    bindClick(button, owner, handler);
}

}  // namespace blorvik
