#pragma once

#include "engine/core/callback.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace blorvik {

class Image;

/// A finger as the control that holds it sees it.
struct Touch {
    Vec2 position{0};  ///< In the control's own space.
    Vec2 movement{0};  ///< Since the last report, in canvas units.
    Area area{};       ///< The control's rectangle.
};

/// An element that takes a finger. Only the top-most control under a new finger gets it, and keeps it until it lifts
/// or the control is hidden, disabled, or covered by a widget that blocks touches. A control holds one at a time.
class Control : public Element {
public:
    bool interactable = true;  ///< When false it still shields what is beneath.
    /// Where the keys' focus starts when it comes to the screen. Otherwise it starts on a button that Space presses,
    /// else on the first in reading order, but not on one that Esc presses until the player moves it there.
    bool focusFirst = false;

    virtual void onTouchDown(const Touch& /*touch*/) {}
    virtual void onTouchMove(const Touch& /*touch*/) {}
    /// `completed` when the finger lifted over the control, rather than elsewhere or by being taken away.
    virtual void onTouchEnd(bool /*completed*/) {}
    /// Once a frame, after the frame's events, while the finger or key is still down.
    virtual void onHeld() {}
    /// Whether the keys' focus stops on it. Sticks, pads and lists take only fingers.
    virtual bool takesFocus() const { return false; }

    Control* asControl() final { return this; }
};

/// Clicks when a finger lifts over it, or at once when its key goes down. It squashes while pressed.
class Button : public Control {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;          ///< Follows every press, clicked or not.
    Event<> onRefused;          ///< A finger came down on it while it was not interactable.
    Hotkey key = Hotkey::None;  ///< Of the buttons with one key, the top-most that a finger could reach gets it.
    Ref<Image> image;           ///< Its face, for rules that tint or fill it. Unless set, the node's own image.
    float squash = 0.08F;       ///< The part of its size that it loses while pressed.
    bool greyWhenDisabled = true;
    bool looksUnavailable = false;  ///< Grey, as if disabled, while it can still be pressed: to say why it fails.
    bool focusable = true;          ///< False for what only a finger should press, on purpose, such as an ad.

    void arrange(Frame& frame) override;
    void onTouchDown(const Touch& touch) override;
    void onTouchEnd(bool completed) override;
    bool takesFocus() const override { return focusable; }

private:
    void onCreate() override;
    void setPressed(bool pressed);

    bool pressed_ = false;
    double changedAt_ = -1;  ///< Real time.
};

/// Listens to a button that a scene may have left out.
template <class Owner, class Handler>
void bindClick(Button* button, Owner* owner, Handler handler) {
    if (button) button->onClick.add(owner, handler);
}

/// Replaces the listeners that earlier showings of a panel added.
template <class Owner, class Handler>
void rebindClick(Button* button, Owner* owner, Handler handler) {
    if (button) button->onClick.removeAllListeners();
    bindClick(button, owner, handler);
}

/// Picks a value by dragging along its width.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;         ///< Filled up to the value.
    Ref<Widget> handle;      ///< Its anchors are moved along its parent.
    Event<float> onChanged;  ///< Only when the player moves it.

    float value() const;
    void setValue(float value);
    /// Moves it by a part of its range, as a key does, and tells of the change.
    void step(float fraction);

    void arrange(Frame& frame) override;
    void onTouchDown(const Touch& touch) override { onTouchMove(touch); }
    void onTouchMove(const Touch& touch) override;
    bool takesFocus() const override { return true; }

private:
    void pick(float value);

    float value_ = 0;
};

/// A clipping window on a larger child that is dragged, flung or wheeled along one axis. A drag that starts on a
/// button inside it scrolls too, and the button lets go.
class ScrollView : public Control {
public:
    /// Pinned to the top, or to the left when horizontal. The view drives its local position along that axis.
    Ref<Widget> content;
    bool horizontal = false;

    /// Canvas units from the start.
    float scroll() const { return scroll_; }
    /// Jumps there, or as near as the content allows.
    void scrollTo(float distance);
    /// The part of a movement that scrolls it onwards.
    float along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

    void arrange(Frame& frame) override;
    void onTouchDown(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(bool completed) override;
    void onHeld() override;

private:
    void onUpdate() override;

    float scroll_ = 0;
    float speed_ = 0;    ///< Canvas units a second.
    float dragged_ = 0;  ///< In this frame.
};

}  // namespace blorvik
