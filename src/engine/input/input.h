#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace blorvik {

/// The keys that the game listens to. Up, Down, Left and Right are the arrows, which walk in play and move the keys'
/// focus elsewhere; W, A, S and D only walk. Tab and Enter belong to the keys' focus: give them to no button.
enum class Hotkey : std::uint8_t {
    None,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Space,
    Shift,
    E,
    F,
    C,
    Q,
    Escape,
    Alt,
    Tab,
    Enter,
    Count
};

/// One bit for each key.
using KeySet = std::bitset<static_cast<std::size_t>(Hotkey::Count)>;

/// One thing that the player did. Positions and movements are in window pixels, from the top left.
struct InputEvent {
    enum class Kind : std::uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Wheel,      ///< `movement.y` counts notches away from the player.
        MouseLook,  ///< The captured mouse moved.
        Interrupt,  ///< The window lost the focus: every finger and key is gone, and none of them clicks.
    };

    Kind kind;
    std::int64_t finger = 0;
    Vec2 position{0};
    Vec2 movement{0};
    Hotkey key = Hotkey::None;
    /// The keys that were down just after it, in the order of the frame's events. Filled in as the frame begins.
    KeySet keysDown;

    bool holds(Hotkey held) const { return keysDown[static_cast<std::size_t>(held)]; }
};

/// Queues what the player does for the UI, and holds the named axes and buttons that on-screen controls feed.
///
/// Every frame starts from rest and the controls report afresh, so a control that is gone cannot leave one stuck.
class Input : public Service<Input> {
public:
    Input();

    float axis(std::string_view name) const;
    bool held(std::string_view name) const;
    /// True only in the frame in which the button went down.
    bool pressed(std::string_view name) const;

    /// Asks for a hidden, captured mouse that looks around. It is granted only while a `LookPad` is in play, no panel
    /// covers it and Alt is up.
    void lockCursor(bool locked) { cursorLocked_ = locked; }
    bool cursorLocked() const { return cursorLocked_; }
    bool mouseCaptured() const { return mouseCaptured_; }

    /// Takes effect at the start of the next frame.
    void post(const InputEvent& event) { posted_.push_back(event); }

    // For the UI and its controls.

    void beginFrame();
    std::span<const InputEvent> events() const { return events_; }
    bool keyHeld(Hotkey key) const { return keys_[static_cast<std::size_t>(key)]; }
    void addToAxis(std::string_view name, float amount);
    void hold(std::string_view name);
    void press(std::string_view name);
    void setMouseCaptured(bool captured) { mouseCaptured_ = captured; }

private:
    struct Signal {
        std::string name;
        float axis = 0;
        bool held = false;
        bool pressed = false;
    };

    const Signal& read(std::string_view name) const;
    Signal& write(std::string_view name);

    std::vector<Signal> signals_;
    std::vector<InputEvent> posted_;
    std::vector<InputEvent> events_;
    KeySet keys_;
    bool cursorLocked_ = false;
    bool mouseCaptured_ = false;
};

Input& input();

}  // namespace blorvik
