#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/key_focus.h"
#include "engine/ui/ui.h"

namespace blorvik {

class Button;
class Joystick;
class LookPad;
struct Touch;

/// Decides which control each finger and key belongs to, and takes them away from controls that are out of reach.
class TouchRouter {
public:
    explicit TouchRouter(Ui& ui);

    void update();
    const KeyFocus& focus() const { return focus_; }
    /// The button that the key would press now, if any.
    Button* hotkeyTarget(Hotkey key) const;

private:
    /// A finger or a key on a control. Points are in canvas units.
    struct Grip {
        Ref<Control> control;
        std::int64_t finger = 0;
        Hotkey key = Hotkey::None;  ///< None for a finger.
        Vec2 start{0};
        Vec2 last{0};
    };

    void handle(const InputEvent& event);
    void touchDown(std::int64_t finger, Vec2 point);
    void touchMove(Grip& grip, Vec2 point);
    void keyDown(const InputEvent& event);
    /// By keys or with a finger on a stick, as of the event.
    bool isWalking(const InputEvent& event) const;
    /// Presses the button of a modifier that was waiting to see whether it came with Tab.
    void pressWaiting();
    /// A modifier held with Tab makes a chord that moves the focus: the buttons that it pressed let go.
    void releaseModifiers();
    /// False when no button that a finger could reach has that key.
    bool pressHotkey(Hotkey key);
    void pressByKey(Button& button, Hotkey key);
    void wheel(Vec2 point, float notches);
    void steerByKeys(Vec2 direction);
    void handOverToScrollView(Grip& grip, Vec2 point);

    /// False when the control is disabled or held already.
    bool grab(const Grip& grip);
    void release(const Grip* grip, bool completed);
    void releaseUnreachable();

    Grip* findGrip(std::int64_t finger, Hotkey key);
    bool isHeld(const Control& control) const;
    bool isOpen(const Ui::Placed& placed, Vec2 point) const;
    /// The top-most control of a type whose centre no panel covers.
    template <class T>
    T* findOpen() const;
    LookPad* padForMouse() const;
    Touch touchOn(const Control& control, Vec2 point, Vec2 movement) const;

    Ui& ui_;
    KeyFocus focus_;
    std::vector<Grip> grips_;
    Ref<Joystick> steered_;  ///< By the keys, in the last frame.
    /// Which moved a joystick last, the keys or a finger. A player who has only the mouse must keep the cursor.
    bool walksByKeys_ = false;
    Hotkey waiting_ = Hotkey::None;  ///< A modifier down, whose button is not pressed yet.
    double waitingUntil_ = 0;        ///< Real time.
};

}  // namespace blorvik
