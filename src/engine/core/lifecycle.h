#pragma once

#include "engine/core/service.h"

namespace blorvik {

/// What becomes of a fault, such as a missing node, in a component's hook or callback.
enum class FaultPolicy {
    Throw,    ///< It ends the frame and reaches the caller: for tests, in which no fault may pass unseen.
    Contain,  ///< It is logged once, with the node's path, and the hook is abandoned: for a player's game.
};

/// How the app stands with its player. The engine writes the first two; anyone may ask to quit.
class Lifecycle : public Service<Lifecycle> {
public:
    FaultPolicy faults = FaultPolicy::Throw;
    bool focused = true;
    /// Something covers the game, as a full-screen ad does on a phone: only input, the platform and the UI run.
    bool held = false;
    bool quitRequested = false;
    int targetFrameRate = 60;  ///< The loop runs no faster, nor faster than the display.
};

inline Lifecycle& lifecycle() {
    return Lifecycle::get();
}

/// Ends the app normally after this frame.
inline void requestQuit() {
    lifecycle().quitRequested = true;
}

}  // namespace blorvik
