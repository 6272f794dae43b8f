/*
 * Plays the escape level as a person would, with a finger on the stick, one on the look pad and
 * taps on buttons. use() approaches a thing, which may mean walking to a standpoint; walkTo()
 * plans a path again for each short stretch and covers it with tryStepTo() or crossDoorway(). Time
 * passes through step(), which throws Caught when the player is caught, so a walk can end at any
 * frame. Getting stuck ends in fail(), which throws with his position.
 */
#include "support/first_person.h"

#include <optional>
#include <stdexcept>

#include "content/house/plan.h"
#include "content/house/stagecraft.h"
#include "content/house/wayfinding.h"
#include "engine/nav/queries.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "escape/doors/door.h"
#include "escape/items/interact.h"
#include "escape/level/escape_hub.h"
#include "escape/player/player_controller.h"

namespace blorvik {
namespace {

using house::kPivotHeight;

constexpr int kStickFinger = 10;
constexpr int kLookFinger = 11;
// How many frames may pass without 0.1 m of progress before a step counts as blocked.
constexpr int kStallFrames = 35;
constexpr Vec2 kStick{170, 560};
constexpr Vec2 kLookPad{760, 300};
constexpr float kDegreesPerPixel = 0.14F * 100 / 60;
constexpr float kEyeHeight = 1.3F;

/// Holds the stick forward for as long as it lives.
class StickHold {
public:
    explicit StickHold(Harness& game) : game_(game) {}
    // step() can throw in the middle of a walk, and the finger has to come up then too.
    ~StickHold() { release(); }

    /// Lands afresh each time, since a panel takes the finger away.
    void push() {
        release();
        game_.touchDown(kStick + Vec2{0, -80}, kStickFinger);
    }
    void release() { game_.touchUp(kStick, kStickFinger); }

private:
    Harness& game_;
};

/// In the doorway's space: x along the threshold, z through it.
Vec3 within(const house::Doorway& way, Vec3 point) {
    return glm::inverse(euler(way.middle.turn)) * (point - way.middle.at);
}

/// The doorway with a leaf that a stretch passes through.
std::optional<int> doorwayBetween(Vec3 from, Vec3 to) {
    for (int index = 0; index < std::ssize(house::kDoorways); ++index) {
        const house::Doorway& way = house::kDoorways[index];
        if (way.kind != house::DoorKind::Arch && house::passesThrough(way, from, to)) return index;
    }
    return std::nullopt;
}

Vec3 middleOf(const Node& thing) {
    return thing.toWorld(thing.require<Collider>().center());
}

}  // namespace

PlayerController& FirstPerson::player() const {
    return game_.the<PlayerController>();
}

// The node sits kPivotHeight above the ground, while paths and doorways are measured on the floor.
Vec3 FirstPerson::feet() const {
    return player().node().position() + kDown * kPivotHeight;
}

void FirstPerson::fail(std::string_view what) const {
    const Vec3 at = feet();
    throw std::runtime_error(fmt::format("The player at ({:.2f}, {:.2f}, {:.2f}) {}", at.x, at.y, at.z, what));
}

void FirstPerson::getToPlay() {
    if (!game_.reaches("House")) throw std::runtime_error("The level never came");
    game_.waitForAds();
    const GameManger& hub = *GameManger::instance;
    // The hub is there only once the house has loaded. Skipping the cutscene brings an ad, which
    // must be closed before the panel under it can be tapped.
    if (hub.startCutscene->isActive()) {
        game_.tap("Skip");
        game_.closeAd();
    }
    if (hub.RateusPannel->isActive()) game_.tap(hub.RateusPannel->require("Close"));
    wait(0.2F);
}

void FirstPerson::step() {
    game_.step();
    const GameManger* hub = GameManger::instance;
    if (!hub || hub->isPunishment || Interact::instance->node().getInParent<PlayerController>()->locked) throw Caught{};
    // These panels can come up in any frame, so they are dealt with here and no caller has to
    // expect them.
    for (Node* panel : {hub->TimedPanel1.get(), hub->TimedPanel2.get(), hub->TimedPanel3.get()}) {
        if (!panel->isActive()) continue;
        game_.tap(panel->require("WatchAd"));
        game_.closeAd();
    }
}

void FirstPerson::wait(float seconds) {
    // Rounded, so that a quotient just under a whole number does not lose a frame. Less than half
    // a frame waits for nothing.
    for (long frame = std::lround(seconds / Harness::kFrame); frame > 0; --frame) step();
}

// Makes at most one drag towards the direction and returns true only if the gaze was already
// within 0.2 degrees. It runs no frame itself, so callers step between calls.
bool FirstPerson::turn(Vec3 direction) {
    const Vec3 gaze = Interact::instance->node().forward();
    const auto pitchOf = [](Vec3 way) { return glm::degrees(std::atan2(way.y, glm::length(flat(way)))); };
    // Pitch is subtracted the other way round from yaw, because y grows down the screen: a gaze
    // that is too high needs a drag downwards.
    const Vec2 error{deltaAngle(yawOf(gaze), yawOf(direction)), pitchOf(gaze) - pitchOf(direction)};
    if (glm::length(error) < 0.2F) return true;

    // An error of 30 degrees would need about 129 pixels and is cut to 70, some 16 degrees; later
    // calls make up the rest.
    const Vec2 end = kLookPad + glm::clamp(error / kDegreesPerPixel, -70.0F, 70.0F);
    game_.touchDown(kLookPad, kLookFinger);
    game_.touchMove(end, kLookFinger);
    game_.touchUp(end, kLookFinger);
    return false;
}

void FirstPerson::lookAt(Vec3 point) {
    for (int frame = 0; !turn(point - Interact::instance->node().position()); ++frame) {
        if (frame == 120) fail("cannot turn");
        step();
    }
    step();
}

// Returns true on arrival, or when he has been put away, and false when he is blocked, so the
// caller can try another way.
bool FirstPerson::tryStepTo(Vec3 point, float tolerance) {
    const Node& body = player().node();
    const auto way = [&] { return flat(point - body.position()); };
    StickHold stick(game_);
    float closest = kInfinity;
    // He is put away when he wins.
    for (int stalled = 0; glm::length(way()) > tolerance && body.isActive(); ++stalled) {
        if (glm::length(way()) < closest - 0.1F) {
            closest = glm::length(way());
            stalled = 0;
        }
        if (stalled == kStallFrames) return false;
        turn(way());
        // He walks only when roughly facing the target and otherwise turns on the spot, since the
        // stick moves him where he faces and he would swing wide.
        angleBetween(body.forward(), way()) < 35 ? stick.push() : stick.release();
        step();
    }
    return true;
}

void FirstPerson::stepTo(Vec3 point, float tolerance) {
    if (!tryStepTo(point, tolerance)) fail(fmt::format("is stuck on the way to ({:.2f}, {:.2f})", point.x, point.z));
}

/// Squarely through the middle, to keep clear of the open leaf.
bool FirstPerson::crossDoorway(int index) {
    const house::Doorway& way = house::kDoorways[index];
    // Points from his side to the far one: at z = -0.8 it runs along the doorway's forward, at z =
    // 0.8 against it.
    const Vec3 through = euler(way.middle.turn) * kForward * (within(way, feet()).z < 0 ? 1.0F : -1.0F);
    const Door& door = game_.node("Doors").require(way.name).require<Door>();
    if (!tryStepTo(way.middle.at - through * 0.9F)) return false;

    // Again, if the mother shuts it in his face.
    for (int attempt = 0; glm::dot(feet() - way.middle.at, through) < 1.3F && player().node().isActive(); ++attempt) {
        if (attempt == 20) fail(fmt::format("cannot get through the {}", way.name));
        // Distance past the middle, negative while he is still in front. From -0.9 he aims at
        // -0.4, then 0.1 and so on, until he is 1.3 m through and clear of the door.
        const float beyond = glm::dot(feet() - way.middle.at, through);
        if (door.state == Door::kClosed && beyond < 0) {
            lookAt(way.middle.at + kUp * kEyeHeight);
            // The button shows only while the door can be used; if it is missing, the next attempt
            // looks again.
            if (game_.visible("Use")) game_.tap("Use");
            wait(0.3F);
        } else if (!tryStepTo(way.middle.at + through * (beyond + 0.5F))) {
            return false;
        }
    }
    return true;
}

void FirstPerson::walkTo(Vec3 point) {
    std::vector<Vec3> corners;
    int bumps = 0;
    for (int stretch = 0; stretch < 2000; ++stretch) {
        // steer may send him somewhere else for now, for instance to a hiding place. Reaching such
        // a detour does not end the walk: he waits briefly and asks again.
        const Vec3 heading = steer ? steer(point) : point;
        if (!findNavPath(feet(), heading, corners)) fail("has no way there");
        const auto passed = [this](Vec3 corner) { return glm::length(flat(corner - feet())) < 0.25F; };
        // Drops only the leading corners he already stands on, so a later one that happens to be
        // near is kept.
        corners.erase(corners.begin(), std::ranges::find_if_not(corners, passed));
        if (corners.empty()) {
            if (heading == point) return;
            wait(0.3F);
            continue;
        }

        // The corners at a door lie on its posts, so look one further ahead.
        std::optional<int> doorway = doorwayBetween(feet(), corners[0]);
        if (!doorway && corners.size() > 1) {
            const auto ahead = doorwayBetween(corners[0], corners[1]);
            if (ahead && glm::distance(corners[0], house::kDoorways[*ahead].middle.at) < 1.2F) doorway = ahead;
        }
        const bool atDoor = doorway && glm::distance(feet(), house::kDoorways[*doorway].middle.at) < 2.5F;
        // Going at most 1.2 m at a time keeps the path fresh, as doors and steer can change it on
        // the way.
        if (atDoor ? crossDoorway(*doorway) : tryStepTo(moveTowards(feet(), corners[0], 1.2F), 0.12F)) continue;

        // The mesh knows nothing of open doors and people: he tries another side each time.
        if (++bumps == 30) fail("is stuck");
        // The turn grows by 100 degrees with each bump, measured from where he then faces, and it
        // does not matter whether this step succeeds. Bumps add up over the whole walk.
        tryStepTo(feet() + euler(0, player().node().yaw() + 100.0F * bumps, 0) * kForward);
    }
    fail("walks in circles");
}

// Tries eight directions at two distances around the thing, keeps the spots on the mesh from which
// it can be reached, and returns the one nearest in a straight line.
Vec3 FirstPerson::standpointFor(Node& thing) const {
    const Vec3 target = middleOf(thing);
    const Interact& interact = *Interact::instance;
    const float floor = target.y > house::kUpstairs ? house::kUpstairs : 0;
    std::vector<Vec3> spots;
    for (const float distance : {1.2F, 1.7F}) {
        for (const float angle : {0, 45, 90, 135, 180, 225, 270, 315}) {
            const Vec3 side = euler(0, thing.yaw() + angle, 0) * kForward * distance;
            const auto spot = nearestNavPoint(flat(target) + side + kUp * floor, 0.25F);
            if (!spot) continue;
            const Vec3 eyes = *spot + kUp * kEyeHeight;
            // Uses the game's own reach and layers, so a spot counts only if the interaction ray
            // would meet the thing itself before anything else.
            const auto hit = raycast(eyes, target - eyes, interact.rayDistance, interact.interactLayers);
            if (hit && &hit->collider->node() == &thing) spots.push_back(*spot);
        }
    }
    if (spots.empty()) fail(fmt::format("finds nowhere to reach {} from", thing.path()));
    return std::ranges::min(spots, {}, [here = feet()](Vec3 spot) { return glm::distance(spot, here); });
}

void FirstPerson::approach(Node& thing) {
    lookAt(middleOf(thing));
    // If he can already reach it from here, he does not walk at all.
    if (Interact::instance->RayCastCheck() == &thing) return;
    walkTo(standpointFor(thing));
    lookAt(middleOf(thing));
    if (Interact::instance->RayCastCheck() != &thing) fail(fmt::format("cannot reach {}", thing.path()));
}

void FirstPerson::use(Node& thing) {
    approach(thing);
    game_.tap("Use");
}

void FirstPerson::teleport(Vec3 floor) {
    // Set slightly above the floor so that he does not start inside it; the wait lets him settle.
    player().node().setPosition(floor + kUp * (kPivotHeight + 0.02F));
    wait(0.1F);
}

void FirstPerson::teleportTo(Node& thing) {
    teleport(standpointFor(thing));
    lookAt(middleOf(thing));
}

}  // namespace blorvik
