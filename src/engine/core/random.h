#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace blorvik {

/// A stream of random numbers that is the same on every machine for one seed. Scenery and effects keep streams
/// of their own, so that what is drawn never changes what happens.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// From `min` up to but not including `end`; `min` when that range is empty.
    int nextInt(int min, int end);
    float nextFloat(float min = 0, float max = 1);
    Vec3 nextInUnitSphere();

private:
    std::uint32_t nextBits();

    std::uint64_t state_;
};

/// The stream that the game's rules draw from.
class GameRandom : public RandomStream, public Service<GameRandom> {
public:
    using RandomStream::RandomStream;
};

inline int randomInt(int min, int end) {
    return GameRandom::get().nextInt(min, end);
}
inline float randomFloat(float min = 0, float max = 1) {
    return GameRandom::get().nextFloat(min, max);
}
inline Vec3 randomInUnitSphere() {
    return GameRandom::get().nextInUnitSphere();
}
/// `items` must not be empty.
auto& randomElement(auto& items) {
    return items[static_cast<std::size_t>(randomInt(0, static_cast<int>(std::size(items))))];
}

}  // namespace blorvik
