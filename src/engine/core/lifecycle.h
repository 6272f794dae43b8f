#pragma once

#include "engine/core/service.h"

namespace blorvik {

/// How the app stands with its player. The engine writes the first two; anyone may ask to quit.
class Lifecycle : public Service<Lifecycle> {
public:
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
