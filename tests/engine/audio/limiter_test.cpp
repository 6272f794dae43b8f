#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace blorvik {
namespace {

constexpr int kRate = 32000;

/// Interleaved stereo: a sine of `amplitude` (a fraction of full scale) in both ears.
std::vector<std::int16_t> tone(float amplitude, float seconds, float hertz = 440) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame) {
        const auto value = static_cast<std::int16_t>(
            std::lround(32767 * amplitude * std::sin(6.2831853F * hertz * static_cast<float>(frame) / kRate)));
        samples.insert(samples.end(), {value, value});
    }
    return samples;
}

float peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<float>(peak) / 32768;
}

/// Runs the samples through in buffers of the device's size, as the mixer hands them over.
void playThrough(Limiter& limiter, std::vector<std::int16_t>& samples) {
    constexpr std::size_t kBuffer = 512 * 2;
    for (std::size_t at = 0; at < samples.size(); at += kBuffer) {
        limiter.process(std::span(samples).subspan(at, std::min(kBuffer, samples.size() - at)));
    }
}

TEST(Limiter, LiftsQuietSoundByItsGainAndHoldsLoudOnesUnderTheCeiling) {
    struct Case {
        float amplitude, expectedPeak;
    };
    // A gain of 4 and a ceiling of 0.5: 0.1 comes out at 0.4; 0.3 and full scale would pass 1 and are held at 0.5.
    for (const Case& c : {Case{0.1F, 0.4F}, Case{0.3F, 0.5F}, Case{1, 0.5F}}) {
        Limiter limiter({.gain = 4, .ceiling = 0.5F, .sampleRate = kRate});
        std::vector<std::int16_t> samples = tone(c.amplitude, 1);
        playThrough(limiter, samples);
        // After the first buffer, once the gain has settled.
        EXPECT_NEAR(peakOf(std::span(samples).subspan(2 * kRate / 2)), c.expectedPeak, 0.01F) << c.amplitude;
        EXPECT_LE(peakOf(samples), 0.5F + 1e-3F) << c.amplitude;
    }
}

TEST(Limiter, TurnsASuddenBlowDownBeforeItArrivesAndRecoversAfter) {
    Limiter limiter({.gain = 2, .ceiling = 0.5F, .releaseSeconds = 0.05F, .sampleRate = kRate});
    std::vector<std::int16_t> samples = tone(0.1F, 1.5F);
    // A blow at full scale for 20 ms, half a second in: no ramp for the limiter to see coming but its look ahead.
    const std::vector<std::int16_t> blow = tone(1, 0.02F, 200);
    std::ranges::copy(blow, samples.begin() + 2 * kRate / 2);
    playThrough(limiter, samples);

    EXPECT_LE(peakOf(samples), 0.5F + 1e-3F);
    // Half a second after the blow, the quiet tone is back at its full lift.
    EXPECT_NEAR(peakOf(std::span(samples).subspan(2 * kRate, 2 * kRate / 4)), 0.2F, 0.01F);
}

}  // namespace
}  // namespace blorvik
