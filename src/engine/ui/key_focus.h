#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace blorvik {

class Button;

/// The control that the keys stand on, for a player without a finger. Tab and Shift+Tab go through the controls in
/// reading order and the arrows to the nearest one that way, where a step to one side counts as several ahead; Enter,
/// or Space, presses it, and Left and Right move a slider. It stops only where a finger could touch now. A control in a
/// list counts while the list can be touched, and the list is scrolled to show it.
///
/// It is seen only once the keys have moved it, and a touch hides it again. While a stick can be touched the arrows
/// and Space are the game's, and the focus is seen only after Tab or Enter, until the keys walk again. When it is
/// covered it moves into what covers it, and comes back once that is gone. A new main button, which Space presses,
/// takes it too.
class KeyFocus {
public:
    explicit KeyFocus(Ui& ui);

    /// The focused control while the player should see it; null otherwise.
    const Control* shown() const;
    /// Whether it must look after itself in every frame.
    bool isInUse() const { return keysInUse_; }

    /// A key that no button took, with Shift held or not. Returns the control that it presses, if any.
    Control* onKey(Hotkey key, bool shifted);
    /// After the frame's input: finds a new focus for one that is out of reach, and repeats a held key.
    void update();
    /// A finger or the mouse came down, on a control or on none.
    void onTouch(Control* touched);
    /// The keys steer a stick.
    void onWalk() { shownInPlay_ = false; }

private:
    struct Candidate {
        Control* control;
        Area area;    ///< On the screen, unclipped.
        bool inView;  ///< Its centre is not clipped away.
    };

    void refresh();
    void move(Hotkey key, bool shifted);
    void moveInOrder(int step);
    void moveToward(Vec2 direction);
    void focus(Control* control);
    void scrollIntoView(const Control& control);

    /// Fills `candidates_` in reading order.
    void gather();
    bool isReachable(const Ui::Placed& placed) const;
    bool isReachable(const Control& control) const;
    bool isStickInReach() const;
    /// What Space presses, if that is a focusable button.
    Button* mainButton() const;
    const Candidate* candidateOf(const Control* control) const;
    Control* pickFirst(bool orBack) const;
    Control* recall();
    void remember(Control& control);

    Ui& ui_;
    Ref<Control> focused_;
    Ref<Button> mainButton_;
    std::vector<Ref<Control>> covered_;  ///< Focused before a panel opened over them, the latest last.
    std::vector<Candidate> candidates_;
    bool keysInUse_ = false;
    bool stickInReach_ = false;
    bool shownInPlay_ = false;
    Hotkey repeating_ = Hotkey::None;
    double repeatAt_ = 0;  ///< Real time.
};

}  // namespace blorvik
