#pragma once

#include "engine/anim/tween.h"
#include "engine/core/time.h"

namespace blorvik {

/// What a `Tween` handle stands for. The steps of a sequence are ordinary tweens with a delay and a shared id.
/// Private to the animation module.
struct TweenState {
    Ref<Object> target;
    float seconds = 0;
    std::function<void(float)> apply;  ///< Either this, or the next three.
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 to{0};

    std::uint64_t id = 0;
    std::uint64_t sequence = 0;
    Ref<Object> sequenceTarget;
    float delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    TimeBase timeBase = TimeBase::Game;
    Action onComplete;

    double elapsed = 0;
    Vec4 from{0};
    bool started = false;
    bool ended = false;

    bool alive() const { return !ended && target && (sequence == 0 || sequenceTarget); }
    void advance(float step);
};

}  // namespace blorvik
