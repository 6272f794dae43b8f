/*
 * Turns SDL events into `InputEvent`s with positions in window pixels and posts them to `input()`.
 * The left mouse button acts as one more finger, until the mouse is captured and its motion
 * becomes `MouseLook` instead. SDL can mirror touches as mouse events and the reverse, so the
 * handlers drop the mirrored ones, which would otherwise post one action twice.
 */
#include "engine/input/sdl_input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/input.h"

namespace blorvik {
namespace {

using enum InputEvent::Kind;

constexpr std::int64_t kMouseFinger = -1;

struct Binding {
    SDL_Scancode code;
    Hotkey key;
};

// By position on the keyboard, so that W A S D stay together under any layout.
constexpr Binding kBindings[] = {
    {SDL_SCANCODE_W, Hotkey::W},           {SDL_SCANCODE_UP, Hotkey::Up},
    {SDL_SCANCODE_S, Hotkey::S},           {SDL_SCANCODE_DOWN, Hotkey::Down},
    {SDL_SCANCODE_A, Hotkey::A},           {SDL_SCANCODE_LEFT, Hotkey::Left},
    {SDL_SCANCODE_D, Hotkey::D},           {SDL_SCANCODE_RIGHT, Hotkey::Right},
    {SDL_SCANCODE_LSHIFT, Hotkey::Shift},  {SDL_SCANCODE_RSHIFT, Hotkey::Shift},
    {SDL_SCANCODE_LALT, Hotkey::Alt},      {SDL_SCANCODE_RALT, Hotkey::Alt},
    {SDL_SCANCODE_ESCAPE, Hotkey::Escape}, {SDL_SCANCODE_AC_BACK, Hotkey::Escape},
    {SDL_SCANCODE_SPACE, Hotkey::Space},   {SDL_SCANCODE_E, Hotkey::E},
    {SDL_SCANCODE_F, Hotkey::F},           {SDL_SCANCODE_C, Hotkey::C},
    {SDL_SCANCODE_Q, Hotkey::Q},           {SDL_SCANCODE_TAB, Hotkey::Tab},
    {SDL_SCANCODE_RETURN, Hotkey::Enter},  {SDL_SCANCODE_KP_ENTER, Hotkey::Enter},
};

Vec2 sizeInPixels(SDL_Window& window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(&window, &width, &height);
    return Vec2(width, height);
}

/// The mouse reports in points, which a dense display fills with several pixels each.
Vec2 pointsToPixels(SDL_Window& window, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // In a window 800 points wide with 1600 pixels to draw on, x = 100 becomes 100 * 1600 / 800 =
    // 200. There is no offset in this, so it suits relative movements as well as positions. The
    // lower limit of 1 avoids dividing by zero when the window has no size.
    return Vec2(x, y) * sizeInPixels(window) / Vec2(std::max(width, 1), std::max(height, 1));
}

void postKey(const SDL_KeyboardEvent& event) {
    const auto* binding = std::ranges::find(kBindings, event.keysym.scancode, &Binding::code);
    // The system repeats a key that is kept down; dropping the repeats leaves one KeyDown for one
    // press. Keys without a binding end here too.
    if (event.repeat || binding == std::end(kBindings)) return;
    input().post({.kind = event.state == SDL_PRESSED ? KeyDown : KeyUp, .key = binding->key});
}

void postFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event, SDL_Window& window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as shares of the window from 0 to 1, so they are multiplied by
    // its size and need no conversion from points.
    input().post({.kind = kind, .finger = event.fingerId, .position = Vec2(event.x, event.y) * sizeInPixels(window)});
}

void postMouseButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    const bool down = event.state == SDL_PRESSED;
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    // Only the press is dropped: a release still goes out, so a press made before the capture gets
    // its TouchUp.
    if (down && input().mouseCaptured()) return;  // A hidden cursor must not press what it happens to rest on.
    input().post({.kind = down ? TouchDown : TouchUp,
                  .finger = kMouseFinger,
                  .position = pointsToPixels(window, event.x, event.y)});
}

void postMouseMotion(const SDL_MouseMotionEvent& event, SDL_Window& window) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Captured motion is posted whether or not a button is down. A free mouse posts motion only
    // while the left button is held, so plain hovering produces no event.
    if (input().mouseCaptured()) {
        input().post({.kind = MouseLook, .movement = pointsToPixels(window, event.xrel, event.yrel)});
    } else if (event.state & SDL_BUTTON_LMASK) {
        input().post({.kind = TouchMove, .finger = kMouseFinger, .position = pointsToPixels(window, event.x, event.y)});
    }
}

}  // namespace

void postSdlEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return postKey(event.key);
        case SDL_FINGERDOWN: return postFinger(TouchDown, event.tfinger, window);
        case SDL_FINGERMOTION: return postFinger(TouchMove, event.tfinger, window);
        case SDL_FINGERUP: return postFinger(TouchUp, event.tfinger, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return postMouseButton(event.button, window);
        case SDL_MOUSEMOTION: return postMouseMotion(event.motion, window);
        case SDL_MOUSEWHEEL:
            // The position is converted from points, but the movement stays in notches, which may
            // be fractions on a smooth wheel or touchpad.
            return input().post({.kind = Wheel,
                                 .position = pointsToPixels(window, event.wheel.mouseX, event.wheel.mouseY),
                                 .movement = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().post({.kind = Interrupt});
            return;
        default: return;
    }
}

void updateSdlCursor() {
    const SDL_bool wanted = input().mouseCaptured() ? SDL_TRUE : SDL_FALSE;
    // Comparing first means that SDL is asked to switch only when the mode really changes,
    // although this runs every frame.
    if (SDL_GetRelativeMouseMode() != wanted) SDL_SetRelativeMouseMode(wanted);
}

}  // namespace blorvik
