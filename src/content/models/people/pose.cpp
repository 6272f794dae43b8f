/*
 * Turns poses into animation clips. clipOf hands each timed pose to a Keyer, which converts its
 * angles and amounts into joint values, collects them by joint and channel, and writes them to the
 * clip at the end. loopOf closes evenly spaced poses into a cycle for clipOf, and gaitClip and
 * idleClip compute such poses from a base pose. The mask picks the parts of the body that get
 * keys. blinkLayer stands apart: it keys the Blink joint, which no pose touches.
 */
#include "content/models/people/pose.h"

#include <map>

namespace blorvik {
namespace {

using enum Joint;
using Channel = Clip::Channel;

/// Gathers poses into one list of keys for each track.
class Keyer {
public:
    explicit Keyer(const Build& build) : build_(build) {}

    void add(float time, const Pose& pose, unsigned mask) {
        time_ = time;
        if (mask & kLegs) addLegs(pose);
        if (mask & kTrunk) {
            key(Chest, Channel::Turn, pose.chest);
            key(Head, Channel::Turn, pose.head);
        }
        if (mask & kLeftArm) addArm(pose.armL, -1, ArmL, ElbowL, HandL);
        if (mask & kRightArm) {
            addArm(pose.armR, 1, ArmR, ElbowR, HandR);
            key(Grip, Channel::Scale, Vec3(std::max(pose.held, kTucked)));
        }
        if (mask & kFace) addFace(pose.face);
    }

    void writeTo(Clip& clip) {
        for (auto& [track, keys] : tracks_) {
            const Vec3 first = keys.front().value;
            // A track whose values are all exactly equal needs just one key for the whole clip.
            if (std::ranges::all_of(keys, [first](const auto& key) { return key.value == first; })) keys.resize(1);
            const char* joint = nameOf(track.first);
            if (track.second == Channel::Move) clip.move(joint, keys);
            if (track.second == Channel::Turn) clip.turn(joint, keys);
            if (track.second == Channel::Scale) clip.scale(joint, keys);
        }
    }

private:
    void key(Joint joint, Channel channel, Vec3 value) { tracks_[{joint, channel}].push_back({time_, value}); }

    /// How far below the hip the leg puts its ankle.
    float dropOf(const Limb& leg, float hipLean) const {
        const float thigh = glm::radians(leg.forward - hipLean);
        // Thigh and shin are each half the leg. A straight, upright leg gives its full length; a
        // thigh at 90 with the knee bent 90 gives half, from the shin alone.
        return build_.leg / 2 * (std::cos(thigh) + std::cos(thigh - glm::radians(leg.bend))) *
               std::cos(glm::radians(leg.out));
    }

    void addLegs(const Pose& pose) {
        // The leg that reaches lower carries the body. Lowering the hips by what it lacks keeps
        // that foot on the ground, whatever the other leg does.
        const float sink = build_.leg - std::max(dropOf(pose.legL, pose.hips.x), dropOf(pose.legR, pose.hips.x));
        key(Body, Channel::Turn, pose.body);
        // A squash of 0.1 gives 0.9 in height and 1.06 in width and depth, which roughly keeps the
        // volume.
        key(Body, Channel::Scale, Vec3(1) + Vec3(0.6F, -1, 0.6F) * pose.squash);
        key(Body, Channel::Move, pose.shift);
        key(Hips, Channel::Move, {0, -sink, 0});
        key(Hips, Channel::Turn, pose.hips);
        // A skirt follows the thighs, and lies flat on a lap.
        const float lap = (pose.legL.forward + pose.legR.forward) / 2;
        key(Skirt, Channel::Turn, {-0.85F * lap, 0, 0});
        key(Skirt, Channel::Scale, glm::mix(Vec3(1), Vec3(0.85F, 0.85F, 0.5F), fractionBetween(30, 80, lap)));
        addLeg(pose.legL, -1, pose.hips.x, LegL, KneeL, FootL);
        addLeg(pose.legR, 1, pose.hips.x, LegR, KneeR, FootR);
    }

    void addLeg(const Limb& leg, float side, float hipLean, Joint hip, Joint knee, Joint foot) {
        key(hip, Channel::Turn, {-leg.forward, -side * leg.inward, side * leg.out});
        key(knee, Channel::Turn, {leg.bend, 0, 0});
        // The foot undoes the hips, thigh and knee so that the sole stays level, and tip comes on
        // top. With a lean of 5, forward 40 and bend 20 the leg adds up to -15, and the foot turns
        // 15.
        key(foot, Channel::Turn, {leg.forward - leg.bend - hipLean + leg.tip, 0, -side * leg.out});
    }

    void addArm(const Limb& arm, float side, Joint shoulder, Joint elbow, Joint hand) {
        key(shoulder, Channel::Turn, {-arm.forward, -side * arm.inward, side * arm.out});
        key(shoulder, Channel::Scale, {1, arm.reach, 1});
        key(elbow, Channel::Turn, {-arm.bend, -side * arm.twist, 0});
        // Cancels the stretch of the arm, so that the hand keeps its size. It divides by reach,
        // which therefore must not be 0.
        key(hand, Channel::Scale, {1, 1 / arm.reach, 1});
        // A bent arm that is held out would tilt the bat across the face, so the wrist leans it back out.
        const float lean = 1.6F * std::min(arm.out, 40.0F) * std::sin(glm::radians(arm.bend));
        if (hand == HandR) key(Grip, Channel::Turn, {arm.tip, 0, -lean});
    }

    void addFace(const Expression& face) {
        // Lids, Shout and Frown are tucked away at scale 1, so an amount of 1 needs 1 / kTucked to
        // bring them to full size. Eyes and Smile work the other way: they are full at 1 and
        // shrink to kTucked.
        const auto untucked = [](float amount) { return Vec3(std::max(amount / kTucked, 1.0F)); };
        const bool shut = face.eyes <= 0;
        key(Eyes, Channel::Scale, shut ? Vec3(kTucked) : Vec3(1, face.eyes, 1));
        key(Lids, Channel::Scale, untucked(shut ? 1 : 0));
        key(Smile, Channel::Scale, Vec3(std::max(face.smile, kTucked)));
        key(Shout, Channel::Scale, untucked(face.shout));
        key(Frown, Channel::Scale, untucked(face.frown));
        // A brow turns about the head's centre, so that it slides on the skin; about its own middle, it slants.
        for (const float side : {-1.0F, 1.0F}) {
            const Vec3 middle = unitOrZero(onHead({side * kBrowAt.x, kBrowAt.y}) - kHeadCenter);
            const Quat turn = euler(4 * std::max(face.anger, 0.0F) - 5 * face.brows, 0, 0) *
                              rotationAbout(middle, side * 24 * face.anger);
            const Vec3 angles = eulerAnglesOf(turn);
            // Angles are brought to the short way round, so that 355 becomes -5 and blending two
            // keys does not spin the brow.
            key(side < 0 ? BrowL : BrowR, Channel::Turn,
                {deltaAngle(0, angles.x), deltaAngle(0, angles.y), deltaAngle(0, angles.z)});
        }
    }

    const Build& build_;
    float time_ = 0;
    std::map<std::pair<Joint, Channel>, Clip::Keys> tracks_;
};

}  // namespace

Pose Pose::mirrored() const {
    Pose other = *this;
    other.shift.x = -shift.x;
    // A mirror across X reverses turns about Y and Z but not about X. Limbs are only swapped,
    // since addLeg and addArm apply the side themselves.
    for (Vec3* turn : {&other.body, &other.hips, &other.chest, &other.head}) *turn *= Vec3(1, -1, -1);
    std::swap(other.armL, other.armR);
    std::swap(other.legL, other.legR);
    return other;
}

// The poses must be in order of time and not empty: the last one sets the clip's length.
Clip clipOf(std::string name, const Build& build, const std::vector<Key<Pose>>& poses, Posing posing) {
    Clip clip(std::move(name), poses.back().time);
    if (posing.looped) clip.looped();
    Keyer keyer(build);
    for (const auto& [time, pose] : poses) keyer.add(time, pose, posing.mask);
    keyer.writeTo(clip);
    return clip;
}

Clip loopOf(std::string name, const Build& build, float seconds, const std::vector<Pose>& poses, unsigned mask) {
    std::vector<Key<Pose>> keys;
    // Runs one past the end to repeat the first pose at the full time, so the loop has no jump.
    // Four poses in 2 seconds give keys at 0, 0.5, 1, 1.5 and 2. At least one pose is needed.
    for (std::size_t i = 0; i <= poses.size(); ++i) {
        keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(poses.size()), poses[i % poses.size()]});
    }
    return clipOf(std::move(name), build, keys, {.looped = true, .mask = mask});
}

Clip gaitClip(std::string name, const Build& build, const Gait& gait) {
    constexpr int kKeys = 8;
    std::vector<Pose> poses;
    for (int i = 0; i < kKeys; ++i) {
        // The right foot is farthest ahead at 0, and the left half a cycle later.
        const float angle = 2 * kPi * i / kKeys;
        const float ahead = std::cos(angle), passing = std::sin(angle);
        const auto stepOf = [&](float side) {
            // Above 0 only while this foot swings forward, with a lead of 0.5 radians. At three
            // quarters of the cycle the right leg has 0.88 and folds, while the left has 0 and
            // stands.
            const float folded = std::max(0.0F, -side * std::sin(angle + 0.5F));
            return Limb{.forward = gait.stride * side * ahead + gait.kick * 0.3F * std::max(0.0F, -side * passing) + 4,
                        .out = gait.carriage.legR.out,
                        .bend = 8 + gait.kick * folded,
                        .tip = gait.kick * 0.5F * folded - gait.stride * 0.5F * side * ahead};
        };
        Pose pose = gait.carriage;
        pose.legR = stepOf(1);
        pose.legL = stepOf(-1);
        // Each arm swings against the leg on its side. An armed right arm moves less than half as
        // far, to keep its carriage.
        pose.armR.forward -= gait.swing * ahead * (gait.armed ? 0.45F : 1);
        pose.armL.forward += gait.swing * ahead;
        pose.shift.y += gait.bounce * ahead * ahead;
        pose.body.z -= gait.waddle * passing;
        pose.hips.y -= 7 * ahead;
        pose.chest.y += 15 * ahead;
        pose.head += Vec3(2 * passing * passing, -7 * ahead, gait.waddle * passing);
        poses.push_back(pose);
    }
    return loopOf(std::move(name), build, gait.seconds, poses)
        .wave(Channel::Turn, nameOf(Locks), Vec3(0), {gait.stride * 0.16F, 0, 0}, 2, 0.1F)
        .wave(Channel::Turn, nameOf(Tail), {10, 0, 0}, {0, 25, 0})
        .event(gait.seconds * 0.06F, gait.footstep)
        .event(gait.seconds * 0.56F, gait.footstep);
}

Clip idleClip(std::string name, const Build& build, const Pose& stance) {
    constexpr float kGlances[] = {0, 0, 0, 16, 18, 0, 0, -15, -16, 0};
    std::vector<Pose> poses;
    for (const float glance : kGlances) {
        // Every second pose breathes in, which makes five breaths of 1.5 seconds. The number of
        // glances has to stay even, or two poses without breath meet where the loop closes.
        const float breath = poses.size() % 2 ? 1 : 0;
        Pose pose = stance;
        pose.squash += 0.018F * breath;
        pose.chest += Vec3(1.5F * breath, glance * 0.25F, 0);
        pose.head += Vec3(0, glance, glance * -0.2F);
        pose.armL.out += 3 * breath;
        pose.armR.out += 3 * breath;
        poses.push_back(pose);
    }
    return loopOf(std::move(name), build, 7.5F, poses).wave(Channel::Turn, nameOf(Tail), Vec3(0), {0, 16, 0}, 4);
}

AnimLayer blinkLayer() {
    Clip::Keys keys{{0, Vec3(1)}};
    // The open key at the start of each blink holds the eyes open until then; without it they
    // would sink slowly from the blink before. At 7 seconds against the idle's 7.5, blinks keep
    // shifting against the glances.
    for (const float time : {2.6F, 5.9F, 6.25F}) {
        keys.insert(keys.end(), {{time, Vec3(1)}, {time + 0.06F, {1, 0.08F, 1}}, {time + 0.16F, Vec3(1)}});
    }
    return {.states = {stateOf(Clip("Blinking", 7).looped().scale(nameOf(Blink), keys))}};
}

}  // namespace blorvik
