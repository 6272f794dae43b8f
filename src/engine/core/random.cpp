/*
 * Draws every number from one 64-bit state through nextBits, so results depend on the seed and on
 * the order of calls.
 */
#include "engine/core/random.h"

namespace blorvik {

// SplitMix64: every seed, also a small one, gives a well-mixed stream from the first draw.
std::uint32_t RandomStream::nextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::nextInt(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 random bits by the span and keeps the high half: for a span of 6, 0x80000000 gives
    // 3.
    return static_cast<int>(min + static_cast<std::int64_t>((nextBits() * span) >> 32));
}

float RandomStream::nextFloat(float min, float max) {
    // A float holds 24 bits exactly, so the fraction stays below 1.
    return min + (max - min) * (static_cast<float>(nextBits() >> 8) / (1 << 24));
}

Vec3 RandomStream::nextInUnitSphere() {
    // Rejecting the cube's corners keeps points even, but the number of draws varies.
    while (true) {
        const Vec3 point{nextFloat(-1, 1), nextFloat(-1, 1), nextFloat(-1, 1)};
        if (lengthSquared(point) <= 1) return point;
    }
}

}  // namespace blorvik
