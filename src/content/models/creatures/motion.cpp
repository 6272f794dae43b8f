/*
 * Turns short calls such as a swing or a hop into curves on one looping clip. The calls chain by
 * returning the same object, and the public clip holds the result. Swings, drifts, pulses and what
 * is built on them end in waves, while spins, gestures and blinks set their own keys.
 */
#include "content/models/creatures/motion.h"

namespace blorvik {
namespace {

// What Y gains, X and Z each lose by half, so the volume nearly holds: .1 gives 1.1 × .95 × .95,
// about .99.
Vec3 stretchedBy(float share) {
    return {-share / 2, share, -share / 2};
}

}  // namespace

Motion::Motion(std::string name, float seconds) : clip(std::move(name), seconds) {
    clip.looped();
}

Motion& Motion::swing(const std::string& joint, Vec3 degrees, int times, float phase) {
    clip.wave(Clip::Channel::Turn, joint, Vec3{0}, degrees, times, phase);
    return *this;
}

Motion& Motion::drift(const std::string& joint, Vec3 metres, int times, float phase) {
    clip.wave(Clip::Channel::Move, joint, Vec3{0}, metres, times, phase);
    return *this;
}

Motion& Motion::pulse(const std::string& joint, Vec3 share, int times, float phase) {
    clip.wave(Clip::Channel::Scale, joint, Vec3{1}, share, times, phase);
    return *this;
}

Motion& Motion::breathe(const std::string& joint, float share, int times, float phase) {
    return pulse(joint, stretchedBy(share), times, phase);
}

Motion& Motion::hop(const std::string& joint, float metres, int times, float squash) {
    constexpr float kLowestFirst = 0.75F;
    // Half the height is both the middle and the reach, so the joint moves between its rest and
    // the full height.
    clip.wave(Clip::Channel::Move, joint, kUp * metres / 2.0F, kUp * metres / 2.0F, times, kLowestFirst);
    return breathe(joint, squash, times, kLowestFirst + 0.05F);
}

Motion& Motion::spin(const std::string& joint, Vec3 axis, int times) {
    clip.turn(joint, {{0, Vec3{0}}, {clip.length(), axis * (360.0F * static_cast<float>(times))}});
    return *this;
}

Motion& Motion::gesture(const std::string& joint, Vec3 degrees, float from, float to) {
    const auto at = [&](float share) { return blend(from, to, share) * clip.length(); };
    clip.turn(joint, {{at(0), Vec3{0}}, {at(0.25F), degrees}, {at(0.75F), degrees}, {at(1), Vec3{0}}});
    return *this;
}

Motion& Motion::flap(const std::string& pair, Vec3 degrees, int times, float phase) {
    // A mirror across X keeps pitch but reverses yaw and roll.
    return swing(pair + "R", degrees, times, phase).swing(pair + "L", degrees * Vec3{1, -1, -1}, times, phase);
}

Motion& Motion::stride(const std::string& pair, float degrees, float phase) {
    return swing(pair + "R", {degrees, 0, 0}, 1, phase).swing(pair + "L", {-degrees, 0, 0}, 1, phase);
}

Motion& Motion::blink() {
    // The last key comes .13 s after 70% of the loop, so the blink fits only in a loop of about
    // .43 s or more.
    const float shut = clip.length() * 0.7F;
    clip.scale("Eyes", {{shut - 0.09F, Vec3{1}}, {shut, {1, 0.1F, 1}}, {shut + 0.13F, Vec3{1}}});
    return *this;
}

}  // namespace blorvik
