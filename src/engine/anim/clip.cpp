/*
 * Builds a clip by chained calls, each of which changes it and returns it. Tracks of all channels,
 * waves included, end in `add`, which makes a curve of their keys with the loop setting of that
 * moment.
 */
#include "engine/anim/clip.h"

#include <cmath>

#include "engine/core/error.h"

namespace blorvik {

Clip::Clip(std::string name, float length) : name_(std::move(name)), length_(length) {
    // Written as a negation so that NaN is refused too. The graph compiler divides event times by
    // this length.
    if (!(length > 0)) throw SceneError("The clip " + name_ + " has no length");
}

Clip& Clip::looped() {
    loops_ = true;
    return *this;
}

Clip& Clip::move(std::string joint, const Keys& metres) {
    return add(Channel::Move, std::move(joint), metres);
}

Clip& Clip::turn(std::string joint, const Keys& degrees) {
    return add(Channel::Turn, std::move(joint), degrees);
}

Clip& Clip::scale(std::string joint, const Keys& factors) {
    return add(Channel::Scale, std::move(joint), factors);
}

Clip& Clip::value(std::string name, const std::vector<Key<float>>& keys) {
    Keys wide;
    // The number travels in x, so that values can share the joints' curve type.
    for (const auto& key : keys) wide.push_back({key.time, {key.value, 0, 0}});
    return add(Channel::Value, std::move(name), wide);
}

Clip& Clip::wave(Channel channel, std::string joint, Vec3 center, Vec3 swing, int cycles, float phase) {
    constexpr int kKeysPerCycle = 8;
    const int steps = kKeysPerCycle * cycles;
    Keys keys;
    for (int i = 0; i <= steps; ++i) {
        // The remainder makes every cycle repeat the same values exactly. With 2 cycles, keys 0, 8
        // and 16 all get `phase`, so the first and last keys are equal, which a curve demands
        // before it counts as cyclic.
        const float turns = static_cast<float>(i % kKeysPerCycle) / kKeysPerCycle + phase;
        const float time = length_ * static_cast<float>(i) / static_cast<float>(steps);
        keys.push_back({time, center + swing * std::sin(glm::radians(360 * turns))});
    }
    return add(channel, std::move(joint), keys);
}

Clip& Clip::event(float time, std::string name) {
    events_.push_back({time, std::move(name)});
    return *this;
}

Clip& Clip::add(Channel channel, std::string joint, const Keys& keys) {
    std::erase_if(tracks_, [&](const Track& track) { return track.channel == channel && track.joint == joint; });
    tracks_.push_back({std::move(joint), channel, Curve3(keys, loops_)});
    return *this;
}

}  // namespace blorvik
