#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace blorvik {

Limiter::Limiter(Settings settings)
    : settings_(settings),
      release_(1 - std::exp(-1 / (settings.releaseSeconds * static_cast<float>(settings.sampleRate)))) {
    needed_.fill(1);
    held_.fill(1);
}

void Limiter::process(std::span<std::int16_t> interleavedStereo) {
    constexpr float kFullScale = 32768;
    for (std::size_t at = 0; at + 1 < interleavedStereo.size(); at += 2) {
        float left = 0;
        float right = 0;
        limit(static_cast<float>(interleavedStereo[at]) / kFullScale,
              static_cast<float>(interleavedStereo[at + 1]) / kFullScale, left, right);
        interleavedStereo[at] =
            static_cast<std::int16_t>(std::lround(std::clamp(left * kFullScale, -32768.0F, 32767.0F)));
        interleavedStereo[at + 1] =
            static_cast<std::int16_t>(std::lround(std::clamp(right * kFullScale, -32768.0F, 32767.0F)));
    }
}

// The held gain is the least that any frame of the window needs, recovering slowly once none needs it. Its average
// over the window then reaches the oldest frame's need just as that frame leaves, and moves with no step.
void Limiter::limit(float left, float right, float& outLeft, float& outRight) {
    left *= settings_.gain;
    right *= settings_.gain;
    const float peak = std::max(std::abs(left), std::abs(right));
    needed_[next_] = peak > settings_.ceiling ? settings_.ceiling / peak : 1;
    const float least = *std::ranges::min_element(needed_);
    envelope_ = std::min(least, envelope_ + (1 - envelope_) * release_);
    held_[next_] = envelope_;
    const float gain = std::accumulate(held_.begin(), held_.end(), 0.0F) / static_cast<float>(kLookahead);

    // The oldest frame is the one after this, in the ring.
    const int oldest = (next_ + 1) % kLookahead;
    delayed_[next_] = {left, right};
    outLeft = delayed_[oldest][0] * gain;
    outRight = delayed_[oldest][1] * gain;
    next_ = oldest;
}

}  // namespace blorvik
