/*
 * Builds the skeleton that people's meshes and clips work on, from one table of joints and one set
 * of rest offsets. addRig goes through the joints in number order and takes each one's parent,
 * name and offset from parentOf, nameOf and restPosition, which in turn places most of the face
 * through onHead. Clips address the joints by the same names. The table's rows must stay in the
 * order of Joint, as infoOf looks them up by number.
 */
#include "content/models/people/rig.h"

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

using enum Joint;

static_assert(kJointCount <= kMaxJoints);

struct JointInfo {
    const char* name;
    Joint parent;
    // -1 on the left, 1 on the right, 0 in the middle. It signs the sideways rest offsets and
    // leads twinOf to the other side.
    int side = 0;
    bool tucked = false;
};

constexpr JointInfo kJoints[kJointCount] = {
    {"Body", Count},          {"Hips", Body},           {"Chest", Hips},         {"Head", Chest},
    {"ArmL", Chest, -1},      {"ArmR", Chest, 1},       {"ElbowL", ArmL, -1},    {"ElbowR", ArmR, 1},
    {"HandL", ElbowL, -1},    {"HandR", ElbowR, 1},     {"Grip", HandR},         {"LegL", Hips, -1},
    {"LegR", Hips, 1},        {"KneeL", LegL, -1},      {"KneeR", LegR, 1},      {"FootL", KneeL, -1},
    {"FootR", KneeR, 1},      {"Blink", Head},          {"Eyes", Blink},         {"Lids", Head, 0, true},
    {"BrowL", Head, -1},      {"BrowR", Head, 1},       {"Smile", Head},         {"Shout", Head, 0, true},
    {"Frown", Head, 0, true}, {"Crown", Head},          {"Tuft", Head},          {"Locks", Head},
    {"Tail", Hips},           {"Stars", Head, 0, true}, {"Mug", HandL, 0, true}, {"Skirt", Hips},
};

const JointInfo& infoOf(Joint joint) {
    return kJoints[static_cast<int>(joint)];
}

}  // namespace

// The head is an ellipsoid that widens towards the chin and narrows towards the crown. At the
// mouth, 31 degrees down, the width factor is about 1.07.
Vec3 onHead(Vec2 degrees, float lift) {
    const Vec3 direction = euler(-degrees.y, degrees.x, 0) * kForward;
    const float cheeks = 1 - 0.13F * direction.y;
    return kHeadCenter + direction * (kHeadRadii * Vec3(cheeks, 1, 1) + lift);
}

const char* nameOf(Joint joint) {
    return infoOf(joint).name;
}

Joint parentOf(Joint joint) {
    return infoOf(joint).parent;
}

// Left and right are neighbours in Joint, so subtracting the side lands on the twin: ArmL is 4,
// and 4 + 1 gives ArmR.
Joint twinOf(Joint joint) {
    return static_cast<Joint>(static_cast<int>(joint) - infoOf(joint).side);
}

Vec3 restPosition(Joint joint, const Build& build) {
    // Parts of the face shrink towards a point under the skin.
    constexpr float kUnderSkin = -0.012F;
    const auto side = static_cast<float>(infoOf(joint).side);
    switch (joint) {
        case Hips: return {0, kAnkleHeight + build.leg, 0};
        case Chest: return {0, 0.04F, 0};
        case Head: return {0, build.torso, 0};
        case ArmL:
        case ArmR: return {side * build.shoulders, build.torso * 0.77F, 0};
        case ElbowL:
        case ElbowR:
        case HandL:
        case HandR: return {0, -build.arm / 2, 0};
        case Grip: return {0, -0.05F, 0};
        case LegL:
        case LegR: return {side * std::max(0.105F, build.belly * 0.44F), 0, 0};
        case KneeL:
        case KneeR:
        case FootL:
        case FootR: return {0, -build.leg / 2, 0};
        case Blink:
        case Lids: return onHead({0, kEyeAt.y}, kUnderSkin);
        case BrowL:
        case BrowR: return kHeadCenter;
        case Smile:
        case Shout:
        case Frown: return onHead(kMouthAt, kUnderSkin);
        case Crown:
        case Tuft:
        case Stars: return kHeadCenter + Vec3(0, 0.2F, 0);
        case Locks: return kHeadCenter + Vec3(0, 0.1F, -0.1F);
        case Tail: return {0, 0.05F, -0.12F};
        // Body, Eyes, Mug and Skirt sit right at their parent's origin.
        default: return Vec3(0);
    }
}

std::vector<Ref<Node>> addRig(Node& root, const Build& build) {
    std::vector<Ref<Node>> joints;
    for (int i = 0; i < kJointCount; ++i) {
        const auto joint = static_cast<Joint>(i);
        // Parents come first in Joint, so the parent's entry exists by now. Body hangs from root,
        // as its listed parent, Count, is no joint.
        Node& parent = joint == Body ? root : *joints[static_cast<int>(parentOf(joint))];
        Node& node = parent.addChild(nameOf(joint), restPosition(joint, build));
        if (joint == Head) node.setLocalScale(build.head);
        // What is held stands along +Y of the grip, which comes out of the front of the fist.
        if (joint == Grip) node.setLocalRotation(euler(90, 0, 0));
        if (infoOf(joint).tucked) node.setLocalScale(kTucked);
        joints.emplace_back(node);
    }
    return joints;
}

}  // namespace blorvik
