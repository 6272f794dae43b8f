#include "engine/ui/touch_router.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/touch_controls.h"

// Any call into a control may run game code that shows, hides or adds widgets. So the screen is arranged again after
// each, and no `Placed` is kept across one.

namespace blorvik {
namespace {

constexpr float kDragThreshold = 14;  ///< Canvas units that a finger on a button may wander before it scrolls.
constexpr float kWheelStep = 90;
/// Real time that a modifier waits for a Tab, which would make it part of a chord rather than a press.
constexpr double kChordSeconds = 0.3;

bool isModifier(Hotkey key) {
    return key == Hotkey::Shift || key == Hotkey::Alt;
}

bool walksByKeys(const InputEvent& event) {
    using enum Hotkey;
    constexpr std::array kWalkKeys{Up, Down, Left, Right, W, A, S, D};
    return std::ranges::any_of(kWalkKeys, [&event](Hotkey key) { return event.holds(key); });
}

/// Both W A S D and the arrows walk; a direction held twice over counts once.
Vec2 keyDirection() {
    const auto held = [](Hotkey arrow, Hotkey letter) { return input().keyHeld(arrow) || input().keyHeld(letter); };
    const auto axis = [&](Hotkey less, Hotkey lessLetter, Hotkey more, Hotkey moreLetter) {
        return static_cast<float>(held(more, moreLetter)) - static_cast<float>(held(less, lessLetter));
    };
    using enum Hotkey;
    return {axis(Left, A, Right, D), axis(Down, S, Up, W)};
}

}  // namespace

TouchRouter::TouchRouter(Ui& ui) : ui_(ui), focus_(ui) {
    constexpr std::size_t kFingersAndKeys = 16;
    grips_.reserve(kFingersAndKeys);
}

void TouchRouter::update() {
    input().beginFrame();
    input().setMouseCaptured(false);
    const Vec2 direction = keyDirection();
    if (input().events().empty() && grips_.empty() && direction == Vec2(0) && !input().cursorLocked() &&
        !focus_.isInUse() && waiting_ == Hotkey::None) {
        return;
    }

    ui_.arrange();
    releaseUnreachable();
    for (const InputEvent& event : input().events()) {
        handle(event);
        releaseUnreachable();
    }
    if (waiting_ != Hotkey::None && realTime() >= waitingUntil_) pressWaiting();
    for (const Grip& grip : grips_) grip.control->onHeld();
    steerByKeys(direction);
    focus_.update();
    input().setMouseCaptured(padForMouse() != nullptr);
}

void TouchRouter::handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    const Vec2 point = ui_.fromWindow(event.position);
    Grip* grip = findGrip(event.finger, event.key);
    switch (event.kind) {
        case TouchDown:
            release(grip, false);  // Its lifting was lost.
            return touchDown(event.finger, point);
        case TouchMove:
            if (grip) touchMove(*grip, point);
            return;
        case TouchUp: return release(grip, grip && ui_.find(grip->control->node())->frame.contains(point));
        case KeyDown: return keyDown(event);
        case KeyUp:
            if (event.key != waiting_) return release(grip, false);
            pressWaiting();  // Tapped alone, it was meant for its button after all.
            return release(findGrip(event.finger, event.key), false);
        case Wheel: focus_.onTouch(nullptr); return wheel(point, event.movement.y);
        case MouseLook:
            if (LookPad* pad = padForMouse()) pad->look(event.movement * Vec2(1, -1) / ui_.pixelsPerUnit());
            return;
        case Interrupt:
            waiting_ = Hotkey::None;
            while (!grips_.empty()) release(&grips_.back(), false);
            return;
    }
}

void TouchRouter::touchDown(std::int64_t finger, Vec2 point) {
    const Ui::Placed* top = ui_.hit(point);
    // What takes no finger itself, such as a locked card, can still be dragged in its list.
    Control* control = !top                                         ? nullptr
                       : top->control && top->control->interactable ? top->control
                                                                    : top->node->getInParent<ScrollView>();
    if (auto* refused = top ? dynamic_cast<Button*>(top->control) : nullptr; refused && !refused->interactable) {
        refused->onRefused();
    }
    focus_.onTouch(control);
    if (dynamic_cast<Joystick*>(control)) walksByKeys_ = false;
    if (control) grab({.control = control, .finger = finger, .start = point, .last = point});
}

void TouchRouter::touchMove(Grip& grip, Vec2 point) {
    handOverToScrollView(grip, point);
    if (!ui_.find(grip.control->node())) return;
    grip.control->onTouchMove(touchOn(*grip.control, point, point - grip.last));
    grip.last = point;
    if (dynamic_cast<Slider*>(grip.control.get())) ui_.arrange();  // No other control tells the game of a move.
}

void TouchRouter::handOverToScrollView(Grip& grip, Vec2 point) {
    auto* button = dynamic_cast<Button*>(grip.control.get());
    ScrollView* view = button ? button->node().getInParent<ScrollView>() : nullptr;
    if (!view || !view->isLive() || isHeld(*view) || std::abs(view->along(point - grip.start)) < kDragThreshold) return;

    grip.control = view;
    view->onTouchDown(touchOn(*view, point, Vec2(0)));
    button->onTouchEnd(false);
    ui_.arrange();
}

void TouchRouter::keyDown(const InputEvent& event) {
    const Hotkey key = event.key;
    if (key == Hotkey::Tab) {
        // Shift+Tab steps the focus back, and its Shift is no press of Shift's button, not even one made already.
        waiting_ = Hotkey::None;
        releaseModifiers();
    } else if (isModifier(key)) {
        if (event.holds(Hotkey::Tab)) return;
        // Unless the player walks, as one who runs does, it waits a moment to see whether Tab follows.
        if (!isWalking(event) && hotkeyTarget(key)) {
            waiting_ = key;
            waitingUntil_ = realTime() + kChordSeconds;
            return;
        }
    } else {
        pressWaiting();  // Another key came with it, as W comes with Shift to run: it was meant for its button.
    }
    if (pressHotkey(key)) return;
    if (auto* button = dynamic_cast<Button*>(focus_.onKey(key, event.holds(Hotkey::Shift)))) pressByKey(*button, key);
}

bool TouchRouter::isWalking(const InputEvent& event) const {
    return walksByKeys(event) ||
           std::ranges::any_of(grips_, [](const Grip& grip) { return dynamic_cast<Joystick*>(grip.control.get()); });
}

void TouchRouter::pressWaiting() {
    const Hotkey key = std::exchange(waiting_, Hotkey::None);
    if (key != Hotkey::None) pressHotkey(key);
}

void TouchRouter::releaseModifiers() {
    const auto byModifier = [](const Grip& grip) { return isModifier(grip.key); };
    for (auto grip = std::ranges::find_if(grips_, byModifier); grip != grips_.end();
         grip = std::ranges::find_if(grips_, byModifier)) {
        release(&*grip, false);
    }
}

bool TouchRouter::pressHotkey(Hotkey key) {
    Button* button = hotkeyTarget(key);
    if (button) pressByKey(*button, key);
    return button != nullptr;
}

Button* TouchRouter::hotkeyTarget(Hotkey key) const {
    if (key == Hotkey::None) return nullptr;
    for (const Ui::Placed& placed : ui_.arrangement() | std::views::reverse) {
        auto* button = dynamic_cast<Button*>(placed.control);
        if (button && button->key == key && button->interactable && ui_.hit(placed.frame.screenCenter()) == &placed)
            return button;
    }
    return nullptr;
}

void TouchRouter::pressByKey(Button& button, Hotkey key) {
    const Ui::Placed* placed = ui_.find(button.node());
    if (!placed) return;
    const Vec2 center = placed->frame.screenCenter();
    if (grab({.control = &button, .key = key, .start = center, .last = center})) {
        button.runLocated([&button] { button.onClick(); });
        ui_.arrange();
    }
}

void TouchRouter::wheel(Vec2 point, float notches) {
    const Ui::Placed* top = ui_.hit(point);
    if (ScrollView* view = top ? top->node->getInParent<ScrollView>() : nullptr) {
        view->scrollTo(view->scroll() - notches * kWheelStep);
    }
}

void TouchRouter::steerByKeys(Vec2 direction) {
    Joystick* joystick = direction == Vec2(0) ? nullptr : findOpen<Joystick>();
    if (steered_ && steered_ != joystick) steered_->steerByKeys(Vec2(0));
    steered_ = joystick;
    if (!joystick) return;
    walksByKeys_ = true;
    focus_.onWalk();
    joystick->steerByKeys(direction);
}

bool TouchRouter::grab(const Grip& grip) {
    Control& control = *grip.control;
    if (!control.isLive() || !control.interactable || isHeld(control)) return false;
    grips_.push_back(grip);
    control.onTouchDown(touchOn(control, grip.start, Vec2(0)));
    ui_.arrange();
    return true;
}

void TouchRouter::release(const Grip* grip, bool completed) {
    if (!grip) return;
    Control* control = grip->control;
    grips_.erase(grips_.begin() + (grip - grips_.data()));
    if (!control) return;
    control->onTouchEnd(completed);
    ui_.arrange();
}

void TouchRouter::releaseUnreachable() {
    const auto isUnreachable = [this](const Grip& grip) {
        const Ui::Placed* placed = grip.control ? ui_.find(grip.control->node()) : nullptr;
        return !placed || placed->control != grip.control || !isOpen(*placed, grip.start);
    };
    for (auto grip = std::ranges::find_if(grips_, isUnreachable); grip != grips_.end();
         grip = std::ranges::find_if(grips_, isUnreachable)) {
        release(&*grip, false);
    }
}

TouchRouter::Grip* TouchRouter::findGrip(std::int64_t finger, Hotkey key) {
    const auto found =
        std::ranges::find_if(grips_, [&](const Grip& grip) { return grip.finger == finger && grip.key == key; });
    return found == grips_.end() ? nullptr : &*found;
}

bool TouchRouter::isHeld(const Control& control) const {
    return std::ranges::any_of(grips_, [&control](const Grip& grip) { return grip.control == &control; });
}

bool TouchRouter::isOpen(const Ui::Placed& placed, Vec2 point) const {
    return placed.control->interactable && !ui_.isBlocked(placed, point);
}

template <class T>
T* TouchRouter::findOpen() const {
    for (const Ui::Placed& placed : ui_.arrangement() | std::views::reverse) {
        auto* control = dynamic_cast<T*>(placed.control);
        if (control && isOpen(placed, placed.frame.screenCenter())) return control;
    }
    return nullptr;
}

LookPad* TouchRouter::padForMouse() const {
    if (!input().cursorLocked() || !walksByKeys_ || input().keyHeld(Hotkey::Alt)) return nullptr;
    LookPad* pad = findOpen<LookPad>();
    // A small panel in mid-screen needs the cursor too, even if the pad lies to one side of it.
    return pad && isOpen(*ui_.find(pad->node()), ui_.size() / 2.0F) ? pad : nullptr;
}

Touch TouchRouter::touchOn(const Control& control, Vec2 point, Vec2 movement) const {
    const Frame& frame = ui_.find(control.node())->frame;
    return {.position = frame.toScreen.undo(point), .movement = movement, .area = frame.area};
}

}  // namespace blorvik
