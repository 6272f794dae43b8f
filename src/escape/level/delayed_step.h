#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace blorvik {

/// Runs `step` after `delay` seconds of game time. The first call of a name to come due cancels the others, so a step
/// that is asked for twice runs once, at the earlier time.
template <class Step>
void runLater(Component& owner, const char* name, float delay, Step step) {
    owner.callLater(name, delay, [&owner, name, step = std::move(step)] {
        owner.cancelCalls(name);
        step();
    });
}

}  // namespace blorvik
