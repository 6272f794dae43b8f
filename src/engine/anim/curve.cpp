/*
 * Shapes progress with easing functions and draws cubic curves through keys. The constructor works
 * out one slope for each key from the chords beside it, and `at` blends the two knots around a
 * time by their values and slopes. Both rely on the keys being in time order.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/easing.hpp>

namespace blorvik {
namespace {

/// The harmonic mean of the slopes on both sides of a key, and level at a peak: the choice that cannot overshoot.
float slopeBetween(float before, float after) {
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. A flat side gives 0, which also keeps the divisor from
    // being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec3 slopeBetween(Vec3 before, Vec3 after) {
    return {slopeBetween(before.x, after.x), slopeBetween(before.y, after.y), slopeBetween(before.z, after.z)};
}

}  // namespace

float eased(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InElastic: return glm::elasticEaseIn(t);
        // This reaches 1 at t = 1/3, is back at 0 at t = 2/3, and climbs to 1 again.
        case Ease::Flash: return 1 - std::abs(std::fmod(3 * t, 2.0F) - 1);
    }
    return t;
}

template <class T>
BasicCurve<T>::BasicCurve(const std::vector<Key<T>>& keys, bool cyclic) {
    const auto chord = [&](std::size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : T(0);
    };
    const std::size_t count = keys.size();
    cyclic = cyclic && count > 2 && keys.front().value == keys.back().value;
    for (std::size_t i = 0; i < count; ++i) {
        T slope(0);
        if (i > 0 && i + 1 < count) {
            slope = slopeBetween(chord(i - 1), chord(i));
        } else if (cyclic) {
            // The last key repeats the first, so the chord before the seam is number count - 2 and
            // the one after it is number 0. Both ends get this same slope.
            slope = slopeBetween(chord(count - 2), chord(0));
        } else if (count > 1) {
            slope = chord(i == 0 ? 0 : count - 2);
        }
        knots_.push_back({keys[i].time, keys[i].value, slope});
    }
}

template <class T>
T BasicCurve<T>::at(float time) const {
    if (knots_.empty()) return T(0);
    if (!(time > knots_.front().time)) return knots_.front().value;
    if (time >= knots_.back().time) return knots_.back().value;

    // The checks above leave a time strictly between the first and last knots, so the search ends
    // inside the list. The span is above 0 even where two keys share a time.
    const Knot* to = &knots_[1];
    while (to->time <= time) ++to;
    const Knot* from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rest = 1 - t;
    // From 0 to 10 in 2 s with both slopes 5, t = 0.25 gives 1.5625 from the values and 0.9375
    // from the slopes: 2.5, which is on the straight line.
    return from->value + (to->value - from->value) * (t * t * (3 - 2 * t)) +
           (from->slope * rest - to->slope * t) * (span * t * rest);
}

template class BasicCurve<float>;
template class BasicCurve<Vec3>;

}  // namespace blorvik
