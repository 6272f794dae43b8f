#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace blorvik {

/// A repeatable stream of numbers for decoration. It stands apart from the game's random source, so that what is or
/// is not drawn never changes how a game goes.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 0x85ebca6bU) {}

    /// In [0, 1).
    float next() {
        std::uint32_t x = state_ += 0x9e3779b9U;
        x = (x ^ (x >> 16)) * 0x7feb352dU;
        x = (x ^ (x >> 15)) * 0x846ca68bU;
        return static_cast<float>((x ^ (x >> 16)) >> 8) / (1 << 24);
    }

    float between(float low, float high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

}  // namespace blorvik
