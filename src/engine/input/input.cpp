/*
 * Queues posted input events until a frame begins, and keeps the named axes and buttons in a short
 * list searched by name. `beginFrame()` puts those signals to rest for the controls to write
 * again, then makes the queued events readable.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace blorvik {

Input::Input() {
    constexpr std::size_t kBusyFrame = 64;
    posted_.reserve(kBusyFrame);
    events_.reserve(kBusyFrame);
}

float Input::axis(std::string_view name) const {
    return read(name).axis;
}

bool Input::held(std::string_view name) const {
    return read(name).held;
}

bool Input::pressed(std::string_view name) const {
    return read(name).pressed;
}

void Input::beginFrame() {
    for (Signal& signal : signals_) {
        signal.axis = 0;
        signal.held = signal.pressed = false;
    }
    // Swapping and then clearing discards last frame's events while both buffers keep their
    // memory.
    events_.swap(posted_);
    posted_.clear();
    for (InputEvent& event : events_) {
        using enum InputEvent::Kind;
        if (event.kind == KeyDown || event.kind == KeyUp)
            keys_[static_cast<std::size_t>(event.key)] = event.kind == KeyDown;
        if (event.kind == Interrupt) keys_.reset();
        // Taken after the event itself is applied, so a KeyDown includes its own key and an
        // Interrupt shows none.
        event.keysDown = keys_;
    }
}

void Input::addToAxis(std::string_view name, float amount) {
    write(name).axis += amount;
}

void Input::hold(std::string_view name) {
    write(name).held = true;
}

void Input::press(std::string_view name) {
    Signal& signal = write(name);
    signal.held = signal.pressed = true;
}

const Input::Signal& Input::read(std::string_view name) const {
    static const Signal kAtRest;
    const auto found = std::ranges::find(signals_, name, &Signal::name);
    return found == signals_.end() ? kAtRest : *found;
}

Input::Signal& Input::write(std::string_view name) {
    const auto found = std::ranges::find(signals_, name, &Signal::name);
    // A new name may move the vector's storage, so use the returned reference before the next call
    // that could add one.
    return found == signals_.end() ? signals_.emplace_back(Signal{.name = std::string(name)}) : *found;
}

Input& input() {
    return Input::get();
}

}  // namespace blorvik
