#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animator.h"

namespace blorvik {

/// Directs a cutscene: cues and spans on one clock, which starts from 0 whenever the component is enabled. However
/// long a frame is, every cue runs once and every span reaches its end, in order of time. Fill it before it plays.
class Timeline : public Animated {
public:
    Timeline& at(float time, Action cue);
    /// Calls `apply` each frame of the span with the eased progress from 0 to 1, as long as `target` lives.
    Timeline& during(float start, float end, Object& target, std::function<void(float)> apply,
                     Ease ease = Ease::InOutSine);
    /// Keeps `shown` active from `start` to `end`. Build it inactive.
    Timeline& show(float start, float end, Node& shown);

    float time() const { return time_; }

private:
    struct Entry {
        float start, end;
        Ease ease;
        Callback<float> apply;
        bool done = false;
    };

    void onEnable() override;
    void advance(float seconds) override;
    Timeline& add(Entry entry);

    std::vector<Entry> entries_;  ///< By end time, so that what ends last has the last word.
    float time_ = 0;
};

}  // namespace blorvik
