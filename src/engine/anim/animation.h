#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/tween_state.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/view.h"

namespace blorvik {

class Animated;

/// The frame's animation step: first the tweens, then every enabled animator, clip player and timeline.
class Animation : public Service<Animation> {
public:
    Animation();
    ~Animation();

    /// `view` is what the camera shows, or null if nothing is shown.
    void step(const Frustum* view);
    /// Whether a ball of that radius round `center` may be on the screen. Without a camera, everything may.
    bool maySee(Vec3 center, float radius) const;

    // For the rest of this module.
    void add(Animated& component);
    std::uint64_t newId() { return ++lastId_; }
    /// Tweens move in the order they were added, from the next step on.
    TweenState& add(TweenState tween);
    /// Null once it has finished, was killed or has lost its target.
    TweenState* find(std::uint64_t id);

    template <class Visit>
    void forEachTween(Visit visit) {
        for (auto* list : {&tweens_, &newTweens_}) {
            for (auto& tween : *list) visit(tween);
        }
    }

private:
    void stepTweens();

    std::vector<TweenState> tweens_;
    std::vector<TweenState> newTweens_;  ///< Kept apart, so that a callback cannot move the tween that it runs from.
    std::uint64_t lastId_ = 0;
    std::vector<Ref<Animated>> components_;
    const Frustum* view_ = nullptr;  ///< During a step.
};

inline Animation& animation() {
    return Animation::get();
}

}  // namespace blorvik
