#include "engine/ui/key_focus.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/time.h"
#include "engine/ui/touch_controls.h"

// Like the router, which calls it, this arranges the screen again after each scroll, and keeps no `Placed` across.

namespace blorvik {
namespace {

constexpr float kSliderStep = 0.1F;      ///< Of its range, for each press.
constexpr double kRepeatDelay = 0.4;     ///< Seconds that a key is held before it repeats.
constexpr double kRepeatSeconds = 0.09;  ///< Between repeats.
constexpr float kScrollMargin = 16;      ///< Canvas units left between a control scrolled into view and the edge.
constexpr std::size_t kCoveredKept = 8;
/// A neighbour that far to one side counts as much as one this many times farther ahead.
constexpr float kSidewaysWeight = 4;
constexpr float kTie = 1;  ///< Canvas units between neighbours that count as equally near.

bool isDirection(Hotkey key) {
    return key == Hotkey::Up || key == Hotkey::Down || key == Hotkey::Left || key == Hotkey::Right;
}

Vec2 directionOf(Hotkey key) {
    switch (key) {
        case Hotkey::Up: return {0, 1};
        case Hotkey::Down: return {0, -1};
        case Hotkey::Left: return {-1, 0};
        case Hotkey::Right: return {1, 0};
        default: return Vec2(0);
    }
}

/// The list that a control lies in, if any.
ScrollView* listOf(const Control& control) {
    return control.node().getInParent<ScrollView>();
}

}  // namespace

KeyFocus::KeyFocus(Ui& ui) : ui_(ui) {
    constexpr std::size_t kUsualControls = 64;
    candidates_.reserve(kUsualControls);
    covered_.reserve(kCoveredKept);
}

const Control* KeyFocus::shown() const {
    if (!keysInUse_ || (stickInReach_ && !shownInPlay_)) return nullptr;
    return focused_.get();
}

Control* KeyFocus::onKey(Hotkey key, bool shifted) {
    const bool presses = key == Hotkey::Enter || key == Hotkey::Space;
    if (!presses && !isDirection(key) && key != Hotkey::Tab) return nullptr;
    refresh();
    const bool wasShown = shown() != nullptr;
    // In play the arrows belong to the stick, and Space presses the focus only once it is seen.
    if (stickInReach_ && (isDirection(key) || (key == Hotkey::Space && !wasShown))) return nullptr;

    keysInUse_ = shownInPlay_ = true;
    if (!wasShown && focused_) return nullptr;  // The first key only shows where the focus is.
    if (presses) return focused_;
    move(key, shifted);
    repeating_ = key;
    repeatAt_ = realTime() + kRepeatDelay;
    return nullptr;
}

void KeyFocus::update() {
    if (!keysInUse_) return;
    refresh();
    if (repeating_ == Hotkey::None) return;
    if (!input().keyHeld(repeating_) || (isDirection(repeating_) && stickInReach_)) {
        repeating_ = Hotkey::None;
    } else if (realTime() >= repeatAt_) {
        repeatAt_ += kRepeatSeconds;
        move(repeating_, input().keyHeld(Hotkey::Shift));
    }
}

void KeyFocus::onTouch(Control* touched) {
    keysInUse_ = false;
    repeating_ = Hotkey::None;
    if (touched && touched->takesFocus()) focused_ = touched;
}

void KeyFocus::refresh() {
    stickInReach_ = isStickInReach();
    Button* main = mainButton();
    const bool newMain = main != mainButton_.get();
    mainButton_ = main;
    if (focused_ && isReachable(*focused_)) {
        // A page with a main button of its own has opened beside a control that stays, such as a wallet.
        if (newMain && main) focus(main);
        return;
    }
    // Still on the screen, so a panel has opened over it.
    if (focused_ && ui_.find(focused_->node())) remember(*focused_);
    gather();
    Control* recalled = recall();
    focus(recalled ? recalled : pickFirst(false));
    shownInPlay_ = false;
}

void KeyFocus::move(Hotkey key, bool shifted) {
    auto* slider = dynamic_cast<Slider*>(focused_.get());
    if (slider && (key == Hotkey::Left || key == Hotkey::Right)) {
        slider->step(key == Hotkey::Left ? -kSliderStep : kSliderStep);
        ui_.arrange();
    } else if (key == Hotkey::Tab) {
        moveInOrder(shifted ? -1 : 1);
    } else {
        moveToward(directionOf(key));
    }
}

void KeyFocus::moveInOrder(int step) {
    gather();
    const Candidate* here = candidateOf(focused_);
    if (!here) return focus(pickFirst(true));
    const auto count = static_cast<std::ptrdiff_t>(candidates_.size());
    const std::ptrdiff_t next = ((here - candidates_.data()) + step + count) % count;
    focus(candidates_[static_cast<std::size_t>(next)].control);
}

void KeyFocus::moveToward(Vec2 direction) {
    gather();
    const Candidate* here = candidateOf(focused_);
    if (!here) return focus(pickFirst(true));

    const Vec2 sideways{std::abs(direction.y), std::abs(direction.x)};
    const Area& from = here->area;
    const auto across = [&sideways](const Area& area) {
        return std::pair{glm::dot(area.min, sideways), glm::dot(area.max, sideways)};
    };
    const auto [fromStart, fromEnd] = across(from);
    Control* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    float bestOverlap = 0;
    for (const Candidate& candidate : candidates_) {
        const Vec2 offset = candidate.area.center() - from.center();
        const float ahead = glm::dot(offset, direction);
        // Its middle must lie in the half-plane past the far edge: what is level is not that way. What a list hides
        // is reached along the list only.
        if (ahead <= glm::dot(from.size() / 2.0F, glm::abs(direction))) continue;
        if (!candidate.inView && listOf(*candidate.control) != listOf(*here->control)) continue;
        // The nearest ahead, but a step to one side costs several ahead, so that the arrows go straight across a gap
        // rather than to a neighbour beside it. Of equals, the one that reaches farther across in front of it.
        const float score = ahead + kSidewaysWeight * std::abs(glm::dot(offset, sideways));
        const auto [start, end] = across(candidate.area);
        const float overlap = std::min(end, fromEnd) - std::max(start, fromStart);
        if (score < bestScore - kTie || (score <= bestScore + kTie && overlap > bestOverlap)) {
            bestScore = std::min(score, bestScore);
            bestOverlap = overlap;
            best = candidate.control;
        }
    }
    if (best) focus(best);
}

void KeyFocus::focus(Control* control) {
    focused_ = control;
    if (control) scrollIntoView(*control);
}

void KeyFocus::scrollIntoView(const Control& control) {
    ScrollView* list = listOf(control);
    const Ui::Placed* window = list ? ui_.find(list->node()) : nullptr;
    const Ui::Placed* placed = ui_.find(control.node());
    if (!window || !placed) return;

    const Area view = window->frame.toScreen(window->frame.area);
    const Area area = placed->frame.toScreen(placed->frame.area);
    const int axis = list->horizontal ? 0 : 1;
    const float room = view.size()[axis] - area.size()[axis];
    const float margin = std::clamp(room / 2, 0.0F, kScrollMargin);
    // Towards the start is left, or up; positive scrolling moves the content that way.
    const float beforeStart = list->horizontal ? view.min.x + margin - area.min.x : area.max.y - (view.max.y - margin);
    const float pastEnd = list->horizontal ? area.max.x - (view.max.x - margin) : view.min.y + margin - area.min.y;
    if (beforeStart > 0) {
        list->scrollTo(list->scroll() - beforeStart);
    } else if (pastEnd > 0) {
        list->scrollTo(list->scroll() + pastEnd);
    } else {
        return;
    }
    ui_.arrange();
}

void KeyFocus::gather() {
    candidates_.clear();
    for (const Ui::Placed& shown : ui_.arrangement()) {
        if (!shown.control || !isReachable(shown)) continue;
        const Area area = shown.frame.toScreen(shown.frame.area);
        candidates_.push_back({shown.control, area, shown.frame.clip.contains(area.center())});
    }

    // Reading order: rows from the top, each from the left. A row takes what is level with the first of it.
    std::ranges::sort(candidates_, std::greater{}, [](const Candidate& c) { return c.area.center().y; });
    for (auto row = candidates_.begin(); row != candidates_.end();) {
        const float bottom = row->area.min.y;
        const auto end =
            std::find_if(row, candidates_.end(), [bottom](const Candidate& c) { return c.area.center().y < bottom; });
        std::sort(row, end,
                  [](const Candidate& a, const Candidate& b) { return a.area.center().x < b.area.center().x; });
        row = end;
    }
}

bool KeyFocus::isReachable(const Ui::Placed& placed) const {
    const Control& control = *placed.control;
    if (!control.takesFocus() || !control.interactable || !control.isLive()) return false;
    const Vec2 center = placed.frame.screenCenter();
    const ScrollView* list = listOf(control);
    const Ui::Placed* window = list ? ui_.find(list->node()) : nullptr;
    if (!window || window->frame.clip.contains(center)) return ui_.hit(center) == &placed;

    // Scrolled out of view, it is reached through the list, which must be in reach where it lies nearest.
    const Area& view = window->frame.clip;
    if (view.size().x < 1 || view.size().y < 1) return false;
    const Ui::Placed* top = ui_.hit(glm::clamp(center, view.min, view.max - Vec2(0.5F)));
    return top && top->node->isInside(list->node());
}

bool KeyFocus::isReachable(const Control& control) const {
    const Ui::Placed* placed = ui_.find(control.node());
    return placed && placed->control == &control && isReachable(*placed);
}

Button* KeyFocus::mainButton() const {
    for (const Ui::Placed& placed : ui_.arrangement() | std::views::reverse) {
        auto* button = dynamic_cast<Button*>(placed.control);
        if (button && button->key == Hotkey::Space && isReachable(placed)) return button;
    }
    return nullptr;
}

bool KeyFocus::isStickInReach() const {
    return std::ranges::any_of(ui_.arrangement(), [this](const Ui::Placed& placed) {
        return dynamic_cast<const Joystick*>(placed.control) && placed.control->interactable &&
               !ui_.isBlocked(placed, placed.frame.screenCenter());
    });
}

const KeyFocus::Candidate* KeyFocus::candidateOf(const Control* control) const {
    const auto found = std::ranges::find(candidates_, control, &Candidate::control);
    return control && found != candidates_.end() ? &*found : nullptr;
}

/// One that asks to be first; else a button that Space presses; else the first in view. One that goes back comes
/// last, and only when the player asks for a focus: in a rewarded ad, Enter must not leave by chance.
Control* KeyFocus::pickFirst(bool orBack) const {
    const auto rank = [](const Candidate& candidate) {
        const auto* button = dynamic_cast<const Button*>(candidate.control);
        const Hotkey key = button ? button->key : Hotkey::None;
        if (candidate.control->focusFirst) return 0;
        if (key == Hotkey::Space) return 1;
        if (key == Hotkey::Escape) return 4;
        return candidate.inView ? 2 : 3;
    };
    const auto first = std::ranges::min_element(candidates_, {}, rank);
    if (first == candidates_.end() || (rank(*first) == 4 && !orBack)) return nullptr;
    return first->control;
}

Control* KeyFocus::recall() {
    std::erase_if(covered_, [](const Ref<Control>& control) { return !control; });
    for (std::size_t index = covered_.size(); index-- > 0;) {
        Control* control = covered_[index];
        if (!isReachable(*control)) continue;
        covered_.resize(index);
        return control;
    }
    return nullptr;
}

void KeyFocus::remember(Control& control) {
    std::erase_if(covered_, [&control](const Ref<Control>& kept) { return kept == &control; });
    if (covered_.size() == kCoveredKept) covered_.erase(covered_.begin());
    covered_.emplace_back(control);
}

}  // namespace blorvik
