/*
 * Runs one frame of motion: tweens first, then the live components in the order they were listed,
 * each by the seconds of its own time base. Both lists are swept only after their loops, so an
 * entry that dies midway is skipped and not erased under the loop. The view is held only while a
 * step runs, for components to ask about as they advance.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/animator.h"
#include "engine/anim/tween_state.h"

namespace blorvik {

Animation::Animation() = default;

Animation::~Animation() = default;

void Animation::step(const Frustum* view) {
    view_ = view;
    stepTweens();

    // By index, because a clip's event may enable more of them.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Animated* component = components_[i].get();
        if (!component || !component->isLive()) continue;
        component->advance(Clock::get().delta(component->timeBase) * component->speed);
    }
    // `listed_` is cleared as an entry leaves, so that the next enable can add it again. One that
    // is disabled and enabled again within the step keeps its single entry.
    std::erase_if(components_, [](const Ref<Animated>& component) {
        if (component) component->listed_ = component->isLive();
        return !component || !component->listed_;
    });
    view_ = nullptr;
}

bool Animation::maySee(Vec3 center, float radius) const {
    return !view_ || view_->touches({center - radius, center + radius});
}

void Animation::stepTweens() {
    std::ranges::move(newTweens_, std::back_inserter(tweens_));
    newTweens_.clear();
    for (TweenState& tween : tweens_) {
        if (tween.alive()) tween.advance(Clock::get().delta(tween.timeBase));
    }
    std::erase_if(tweens_, [](const TweenState& tween) { return !tween.alive(); });
}

void Animation::add(Animated& component) {
    if (!component.listed_) components_.emplace_back(&component);
    component.listed_ = true;
}

TweenState& Animation::add(TweenState tween) {
    // The reference holds only until the next tween is added or the next step begins, as both can
    // move the tween.
    return newTweens_.emplace_back(std::move(tween));
}

TweenState* Animation::find(std::uint64_t id) {
    for (auto* list : {&newTweens_, &tweens_}) {
        for (auto tween = list->rbegin(); tween != list->rend(); ++tween) {
            if (tween->id == id && tween->alive()) return &*tween;
        }
    }
    return nullptr;
}

}  // namespace blorvik
