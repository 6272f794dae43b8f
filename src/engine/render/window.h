#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace blorvik {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool waitForDisplay = true;  ///< Whether present() keeps time with the screen.
    bool offscreen = false;      ///< Only a context to draw with: needs no display, and leaves signals alone.
};

/// The game's window and its OpenGL ES 3 context. It appears with its first frame.
class Window {
public:
    /// Throws StartupError when there is no display or no such context.
    explicit Window(const WindowSettings& settings);

    /// Hands what has happened to the engine: touches and keys, the size, the focus, and a request to close, which
    /// SIGINT and SIGTERM also make. With `wait`, it sleeps a while if nothing has.
    void deliverEvents(bool wait = false);
    /// False while the player is in another window.
    bool hasFocus() const { return focused_; }
    void present();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool shown_ = false;
    bool focused_ = true;
};

}  // namespace blorvik
