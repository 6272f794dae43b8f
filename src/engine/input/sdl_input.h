#pragma once

union SDL_Event;
struct SDL_Window;

namespace blorvik {

/// Posts a touch, mouse, key or focus event of `window` to `input()`; ignores every other kind.
void postSdlEvent(const SDL_Event& event, SDL_Window& window);

/// Captures or frees the system's cursor to match `input().mouseCaptured()`. Call it once a frame.
void updateSdlCursor();

}  // namespace blorvik
