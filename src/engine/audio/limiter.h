#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace blorvik {

/// The last stage of the mix: lifts the whole of it to a phone's loudness and keeps its peaks under a ceiling. It
/// looks a little ahead, so that it turns a peak down before the peak arrives rather than cutting it off, and lets
/// go slowly after, so that the music does not pump. It works in place, on interleaved stereo, and allocates nothing.
class Limiter {
public:
    struct Settings {
        float gain = 1;        ///< Applied to everything before the ceiling.
        float ceiling = 0.8F;  ///< The highest sample that leaves, as a fraction of full scale.
        float releaseSeconds = 0.08F;
        int sampleRate = 32000;
    };

    /// How far ahead it looks, in frames; the sound leaves that much later.
    static constexpr int kLookahead = 64;

    explicit Limiter(Settings settings);

    void process(std::span<std::int16_t> interleavedStereo);

private:
    void limit(float left, float right, float& outLeft, float& outRight);

    Settings settings_;
    float release_;
    std::array<float, kLookahead> needed_{};  ///< The gain each frame in the window may have, at most.
    std::array<float, kLookahead> held_{};    ///< The gain that was held at each frame in the window.
    std::array<std::array<float, 2>, kLookahead> delayed_{};
    int next_ = 0;
    float envelope_ = 1;
};

}  // namespace blorvik
