#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace blorvik {

/// How a change gathers and loses speed. `In` starts gently, `Out` ends gently.
enum class Ease : std::uint8_t {
    Linear,
    InOutSine,
    OutQuad,
    InCubic,
    OutCubic,
    InBack,   ///< Draws back before it goes.
    OutBack,  ///< Overshoots and settles.
    InElastic,
    Flash,  ///< Darts to the end, back to the start and to the end again.
};

/// The progress at time `t`: exactly 0 up to t = 0 and exactly 1 from t = 1.
float eased(Ease ease, float t);

template <class T>
struct Key {
    float time;
    T value;
};

/// A smooth line through keys in time order. It never overshoots a key, so two equal keys make a clean hold, and it
/// stays level outside them. Two keys alone are joined by a straight line.
template <class T>
class BasicCurve {
public:
    BasicCurve() = default;
    BasicCurve(std::initializer_list<Key<T>> keys) : BasicCurve(std::vector<Key<T>>(keys)) {}
    /// A `cyclic` curve that ends on its first value runs through that seam without a kink.
    explicit BasicCurve(const std::vector<Key<T>>& keys, bool cyclic = false);

    /// Zero if there are no keys.
    T at(float time) const;

private:
    struct Knot {
        float time;
        T value, slope;
    };
    std::vector<Knot> knots_;
};

using Curve = BasicCurve<float>;
using Curve3 = BasicCurve<Vec3>;

}  // namespace blorvik
