/*
 * Opens SDL's video system, a hidden window and its OpenGL ES context, in that order, and closes
 * them in reverse. After that, each frame calls on deliverEvents() to pass input, focus and size
 * to the engine, and on present() to show the picture.
 */
#include "engine/render/window.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/input/sdl_input.h"
#include "engine/ui/ui.h"

namespace blorvik {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};
constexpr int kIdleMilliseconds = 100;

// To be called straight after the SDL call that failed, since another one could replace the error
// text.
[[noreturn]] void fail(std::string_view problem) {
    throw StartupError(fmt::format("{}: {}", problem, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return;
    }
    // Drops an override left by an earlier offscreen window, so that the environment counts again.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#if defined(__linux__) && !defined(__ANDROID__)
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        throw StartupError("there is no display; set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one");
    }
    // SDL tries the names in order, so Wayland is used only if X11 cannot be opened.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
#endif
}

/// The software driver allocates and frees megabytes in every frame. Handing them back to the system each time
/// costs three times as much as setting up the triangles does.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

Window::Video::Video(bool offscreen) {
    chooseVideoDriver(offscreen);
    // "1" keeps SDL from installing its signal handlers. It must be set before the start of the
    // video system, which reads it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings)
    : video_(settings.offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    keepFreedMemory();
    // This hint and the attributes below must be set before the window is created, as its pixel
    // format is chosen then.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);  // Not for the 3D picture, which has its own, but the screen pass.

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.size.x, settings.size.y, flags));
    if (!window_) fail("cannot open a window");
    // A window asked for smaller than the limit keeps its size: 200 by 400 gives a minimum of 200
    // by 180.
    const glm::ivec2 smallest = glm::min(kSmallestSize, settings.size);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3.0 is not available");
    // Acts on the current context, which creating one has just made this.
    SDL_GL_SetSwapInterval(settings.waitForDisplay ? 1 : 0);
}

void Window::deliverEvents(bool wait) {
    // Given null, SDL leaves the event in the queue for the loop below. The wait ends at the first
    // event or after 100 ms.
    if (wait) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        postSdlEvent(event, *window_);
        if (event.type == SDL_QUIT) requestQuit();
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
    }
    // Passed on once the queue is empty, so a focus lost and regained in between does not show.
    engine().setWindowFocus(focused_);
    glm::ivec2 pixels;
    // In pixels, which on a high-density display can be more than the window's size.
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    ui().resize(pixels);
    updateSdlCursor();
}

void Window::present() {
    // True from the first call on, so the window is shown just once.
    if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace blorvik
