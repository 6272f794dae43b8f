/*
 * Walks the player by holding a finger on the joystick and turning it towards the next corner of
 * the navigation path before each frame. The walks and steal() all come down to walkUntil(), which
 * puts the finger down, steers and lifts it again. Player, base and creatures are looked up afresh
 * in each call, so a pointer from an earlier scene must not be kept.
 */
#include "support/steal_play.h"

#include "content/steal/layout.h"
#include "engine/nav/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/player/player_hub.h"
#include "steal/rivals/rival.h"

namespace blorvik {
namespace {

constexpr int kStickFinger = 1;  ///< Taps use finger 0, so they work during a walk.
constexpr float kStickPixels = 60;

/// The first corner of the way that the player has not reached yet.
Vec3 nextCorner(Vec3 from, Vec3 goal) {
    std::vector<Vec3> corners;
    findNavPathThroughObstacles(from, goal, corners);
    // The first corner is the start and the last the goal, so only those between are tried.
    // Writing i + 1 keeps an empty list from wrapping below zero; without corners the player heads
    // straight for the goal. Corners within 0.3 m on the plan count as passed, or he would hang
    // about them.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (glm::length(flat(corners[i] - from)) > 0.3F) return corners[i];
    }
    return goal;
}

}  // namespace

void StealPlay::start() {
    startWithRivals();
    // The rivals are live during the frames that waitForAds() steps, and are put out only after
    // them.
    for (AIPlayer* rival : sceneGraph().root().getAllInChildren<AIPlayer>()) rival->node().setActive(false);
}

void StealPlay::startWithRivals() {
    game_.start("Steal");
    game_.waitForAds();
}

Node& StealPlay::player() const {
    return MainPlayerRef::Instance->node();
}

BlorvikCharacter* StealPlay::carried() const {
    return MainPlayerRef::Instance->BlorvikCharpickedpos->getInChildren<BlorvikCharacter>();
}

BlorvikCharacter* StealPlay::inSlot(int index) const {
    return playerBase()->BlorvikCharSlot.at(index)->getInChildren<BlorvikCharacter>();
}

BlorvikCharacter& StealPlay::nearestOnAvenue() const {
    const auto distance = [this](const BlorvikCharacter* creature) {
        // Entries that have become null sort last. At least one creature must be there, since the
        // winner is dereferenced.
        return creature ? glm::distance(creature->node().position(), player().position()) : kInfinity;
    };
    return *std::ranges::min(BlorvikCharactersSpawnManager::Instance->SpawnedCharacters, {}, distance);
}

bool StealPlay::walkUntil(const std::function<Vec3()>& goal, const std::function<bool()>& done, float timeout) {
    const Vec2 stick = game_.pixelOf("Joystick/Base");
    game_.touchDown(stick, kStickFinger);
    // Serves as the condition of runUntil, so it runs before each frame and its touch is what the
    // next step sees.
    const auto steer = [&] {
        if (done()) return true;
        const Vec3 from = player().position();
        const Vec3 way = unitOrZero(flat(nextCorner(from, goal()) - from));
        // The stick works relative to the camera, so its yaw is taken out of the way. With yaw 0,
        // a way along +z puts the finger 60 pixels above the middle; z is negated because window
        // pixels count downwards.
        const Vec3 onScreen = euler(0, -mainCamera()->node().yaw(), 0) * way;
        game_.touchMove(stick + Vec2{onScreen.x, -onScreen.z} * kStickPixels, kStickFinger);
        return false;
    };
    const bool arrived = game_.runUntil(steer, timeout);
    // Lifted after a timeout too, or the player would walk on. The 24 frames that follow let him
    // come to rest, and do not alter the result.
    game_.touchUp(stick, kStickFinger);
    game_.run(0.4F);
    return arrived;
}

bool StealPlay::walkTo(Vec3 point, float within, float timeout) {
    // Height counts as well: a point further than `within` above or below the player's position
    // cannot be reached.
    return walkUntil([&] { return point; }, [&] { return glm::distance(player().position(), point) < within; },
                     timeout);
}

bool StealPlay::walkTo(Node& target, float within, float timeout) {
    const auto goal = [ref = Ref<Node>(target)] { return ref->position(); };
    return walkUntil(
        goal, [&] { return glm::distance(player().position(), goal()) < within; }, timeout);
}

bool StealPlay::walkHome() {
    return walkTo(layout::kPlayerStart.at);
}

bool StealPlay::steal(BlorvikCharacter& creature) {
    if (!walkTo(creature.node(), 0.9F) || !game_.canTap("Steal")) return false;
    game_.tap("Steal");
    // The button may have picked up another creature close by, so the very one asked for is
    // compared.
    return carried() == &creature;
}

void StealPlay::turnCameraTo(float yaw) {
    const Vec2 pad = game_.pixelOf("LookPad");
    // Each drag falls short at the usual sensitivity, so a few close in on it.
    for (int i = 0; i < 30; ++i) {
        // The signed way round to the yaw, in degrees. 40 degrees ask for a drag of 100 pixels;
        // 100 would ask for 250, but a window 800 wide caps it at 200. After 30 drags it gives up
        // without a word.
        const float turn = deltaAngle(mainCamera()->node().yaw(), yaw);
        if (std::abs(turn) < 1) return;
        // Small windows have no room for a long drag.
        const float reach = std::min(300.0F, ui().windowSize().x / 4);
        game_.drag(pad, pad + Vec2{std::clamp(turn * 2.5F, -reach, reach), 0}, 0.05F);
    }
}

}  // namespace blorvik
