#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr float kNegligible = 1e-5F;     // m
constexpr float kSunkIn = 0.001F;        // m of overlap worth climbing out of
constexpr float kLongestStride = 0.25F;  // m; longer moves are split, so that each stride meets one stair at most
constexpr int kMaxStrides = 64;
constexpr int kMaxSlides = 4;

Vec3 alongPlane(Vec3 v, Vec3 normal) {
    return v - normal * dot(v, normal);
}

}  // namespace

/// The capsule on its way through the obstacles. Only sweeps move it, so it cannot pass through anything. Copies are
/// cheap, which is how a step up is tried and given up.
class CharacterController::Stride {
public:
    Stride(const CharacterController& owner, const Convex& capsule)
        : capsule(capsule),
          grounded(owner.grounded_),
          groundHeight(feet() + owner.groundAboveFeet_),
          obstacles_(owner.obstacles_),
          stepHeight_(owner.stepHeight),
          flattest_(std::cos(glm::radians(owner.slopeLimit)) - 0.001F) {}

    float feet() const { return capsule.center.y - capsule.halfExtents().y; }

    /// Leaves whatever has moved into the capsule, or the capsule was put into.
    void climbOut() {
        for (const Convex& obstacle : obstacles_) {
            if (!overlap(capsule.bounds(), obstacle.bounds())) continue;
            const Vec3 out = wayOut(capsule, obstacle);
            if (length(out) > kSunkIn) slide(out);
        }
    }

    void take(Vec3 displacement) {
        const bool walking = grounded && displacement.y <= 0;
        const Vec3 across = flat(displacement);
        const Stride start = *this;
        if (!cross(across) && walking) tryStepUp(start, across);

        grounded = false;
        if (displacement.y > 0) {
            slide(kUp * displacement.y);
        } else if (!walking || !settle(stepHeight_)) {
            fall(-displacement.y);
        }
    }

    Convex capsule;
    bool grounded;
    float groundHeight;

private:
    struct Contact : Gap {
        const Convex* obstacle;
    };

    std::optional<Contact> cast(const Convex& shape, Vec3 direction, float distance) const {
        const Vec3 half = direction * (distance / 2);
        const Bounds bounds = shape.bounds();
        const Bounds swept = grown({bounds.min + half, bounds.max + half}, abs(half) + kSunkIn);
        std::optional<Contact> first;
        for (const Convex& obstacle : obstacles_) {
            if (!overlap(swept, obstacle.bounds())) continue;
            const auto hit = sweep(shape, direction, distance, obstacle);
            // Of two things touched at once, the flatter is the one to stand on.
            if (!hit || (first && hit->distance == distance && hit->normal.y <= first->normal.y)) continue;
            first = Contact{*hit, &obstacle};
            distance = hit->distance;
        }
        return first;
    }

    /// Goes up to the first obstacle, and leaves in `motion` what remains of it.
    std::optional<Contact> advance(Vec3& motion) {
        const float distance = length(motion);
        if (distance < kNegligible) return {};
        const auto contact = cast(capsule, motion / distance, distance);
        const Vec3 done = contact ? motion * (contact->distance / distance) : motion;
        capsule.center += done;
        motion -= done;
        return contact;
    }

    /// Moves freely in space, sliding along planes and the creases between them, until it meets ground going down.
    void slide(Vec3 motion) {
        const bool falling = motion.y < 0;
        std::optional<Vec3> previous;
        for (int i = 0; i < kMaxSlides; ++i) {
            const auto contact = advance(motion);
            if (!contact || (falling && standOn(*contact))) return;
            Vec3 slid = alongPlane(motion, contact->normal);
            if (previous && dot(slid, *previous) < 0) {
                const Vec3 crease = glm::cross(*previous, contact->normal);
                if (length(crease) < 0.001F) return;
                slid = crease * (dot(motion, crease) / dot(crease, crease));
            }
            motion = slid;
            previous = contact->normal;
        }
    }

    void fall(float distance) {
        const float from = capsule.center.y;
        slide(kDown * distance);
        // Wedged between steep faces is as good as standing: a fall that never ends would leave no way to jump out.
        if (!grounded && distance > kSunkIn && from - capsule.center.y < kNegligible) {
            grounded = true;
            groundHeight = feet();
        }
    }

    /// Moves horizontally, up ramps and along walls. False if a wall was in the way.
    bool cross(Vec3 across) {
        const Vec3 wanted = across;
        std::optional<Vec3> wall;
        Vec3 ramp = kUp;
        for (int i = 0; i < kMaxSlides; ++i) {
            Vec3 motion = across + kUp * std::max(0.0F, -dot(across, ramp) / ramp.y);
            const auto contact = advance(motion);
            if (!contact) break;
            across = flat(motion);
            if (contact->normal.y >= flattest_) {
                ramp = contact->normal;
                continue;
            }
            if (length(flat(contact->normal)) < 0.001F) return false;  // A ceiling over a ramp.
            const Vec3 facing = normalize(flat(contact->normal));
            across = alongPlane(across, facing);
            const bool cornered = (wall && dot(across, *wall) < -kNegligible) || dot(across, wanted) <= 0;
            if (cornered) return false;
            wall = facing;
        }
        return !wall;
    }

    /// Goes up, across and down again instead, if that ends on a step and gets further.
    void tryStepUp(Stride stepped, Vec3 across) {
        const float highest = stepped.groundHeight + stepHeight_ + kSunkIn;
        const float from = stepped.capsule.center.y;
        Vec3 lift = kUp * (highest - stepped.feet());
        stepped.advance(lift);
        stepped.cross(across);
        if (dot(stepped.capsule.center - capsule.center, across) < 0.01F * dot(across, across)) return;
        if (stepped.settle(stepped.capsule.center.y - from + stepHeight_) && stepped.groundHeight <= highest) {
            *this = stepped;
        }
    }

    /// Drops straight onto ground within `reach`, if there is any.
    bool settle(float reach) {
        const auto contact = cast(capsule, kDown, reach);
        if (!contact) return false;
        Stride settled = *this;
        settled.capsule.center.y -= contact->distance;
        if (!settled.standOn(*contact)) return false;
        *this = settled;
        return true;
    }

    bool standOn(const Contact& contact) {
        if (contact.normal.y < flattest_ && !isStairEdge(contact)) return false;
        grounded = true;
        groundHeight = contact.point.y;
        return true;
    }

    /// The round foot meets an edge at any angle. It may rest there if the edge has a tread behind it and there is
    /// ground a step below; off a higher ledge it slips.
    bool isStairEdge(const Contact& contact) const {
        if (contact.normal.y <= 0) return false;
        const Vec3 behindEdge = contact.point - normalize(flat(contact.normal)) * 0.02F + kUp * 0.05F;
        const auto tread = sweep({.center = behindEdge}, kDown, 0.1F, *contact.obstacle);
        if (!tread || tread->normal.y < flattest_) return false;
        return cast({.center = capsule.center}, kDown, capsule.halfExtents().y + stepHeight_).has_value();
    }

    std::span<const Convex> obstacles_;
    float stepHeight_;
    float flattest_;  ///< The least upward part of a normal that is still ground.
};

void CharacterController::gatherObstacles(const Convex& capsule, float distance) {
    // Sliding turns a move but never lengthens it; ramps and steps add height, and climbing out adds a little.
    const float reach = distance + capsule.radius;
    const Bounds around = grown(capsule.bounds(), {reach, 2 * (reach + stepHeight), reach});
    obstacles_.clear();
    obstacles_.reserve(64);
    for (const Collider* other : physics().colliders().within(around)) {
        if (other->isTrigger() || !canMeet(*other) || other->node().isInside(node())) continue;
        obstacles_.push_back(other->shape());
    }
}

void CharacterController::move(Vec3 displacement) {
    if (!isLive()) return;
    Convex capsule = shape();
    capsule.rotation = kNoRotation;

    gatherObstacles(capsule, length(displacement));
    Stride stride(*this, capsule);
    stride.climbOut();

    const Vec3 start = stride.capsule.center;
    if (length(displacement) > 0) {
        const int strides = std::clamp(int(std::ceil(length(flat(displacement)) / kLongestStride)), 1, kMaxStrides);
        for (int i = 0; i < strides; ++i) stride.take(displacement / float(strides));
    }

    grounded_ = stride.grounded;
    groundAboveFeet_ = grounded_ ? std::clamp(stride.groundHeight - stride.feet(), 0.0F, capsule.radius) : 0;
    if (deltaTime() > 0) velocity_ = (stride.capsule.center - start) / deltaTime();
    const Vec3 moved = stride.capsule.center - capsule.center;
    if (length(moved) > kNegligible) node().setPosition(node().position() + moved);
}

void CharacterController::walk(Vec3 velocity) {
    if (!isLive()) return;
    fallSpeed_ = (grounded_ ? 0 : fallSpeed_) + kGravity * deltaTime();
    move(Vec3(velocity.x, -fallSpeed_, velocity.z) * deltaTime());
}

}  // namespace blorvik
