/*
 * Runs three toys, a robot cleaner, a punching bag with its glove, and a laser beam, each behind a
 * stored flag. A toy's start method asks its lock: an open lock runs the toy, a closed one pauses
 * the game behind the hub's offer panel. From there the Get methods trade an interstitial for the
 * flag and the Cross methods only close the panel. The hub's instance must exist before a panel is
 * opened or closed.
 */
#include "escape/toys/locked_toys.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/effects.h"
#include "engine/scene/shown.h"
#include "escape/level/escape_hub.h"
#include "escape/quests/quest_manager.h"
#include "services/ads/placements.h"

namespace blorvik {
namespace {

/// A toy's stored flag, and the hub's panel that offers to set it.
struct ToyLock {
    const Setting<int>& flag;
    // A pointer to member, so the locks can be constants; the panel itself is looked up in the hub
    // at each use.
    Ref<Node> GameManger::*panel;

    void declare() const {
        // Writes 0 only where nothing is stored, so an unlock from an earlier session survives.
        if (!flag.exists()) flag.set(0);
    }

    bool isOpen() const { return flag.get() == 1; }
    void offer() const { GameManger::instance->pauseBehind(*((*GameManger::instance).*panel)); }
    void closeOffer() const { GameManger::instance->resumeFrom(*((*GameManger::instance).*panel)); }

    /// False leaves the offer open.
    bool unlock() const {
        if (!tradeInterstitial()) return false;
        flag.set(1);
        closeOffer();
        return true;
    }
};

constexpr ToyLock kCleanerLock{kCleanerUnlocked, &GameManger::RoboticCleaner};
constexpr ToyLock kBagLock{kPunchingBagUnlocked, &GameManger::PunchingBagPannel};
constexpr ToyLock kLaserLock{kLaserUnlocked, &GameManger::LaserLightPannel};

/// The cleaner's motor runs down at this waypoint, counted from the end of its route.
constexpr int kSwitchOffFromEnd = 3;

}  // namespace

// The robot cleaner

void RobotCleaner::onCreate() {
    if (!instance) instance = this;
    kCleanerLock.declare();
}

void RobotCleaner::StartMovingObject() {
    // The flag is read at each start, so an unlock takes effect without a reload.
    if (!kCleanerLock.isOpen()) {
        kCleanerLock.offer();
        return;
    }
    setShown(roboticParticels, false);
    // A second start while it drives must not launch a second routine on the same agent and index.
    if (startMoving || waypoints.empty()) return;

    startMoving = true;
    animator->setEnabled(true);
    au->clip = vacumcleanerSound;
    au->loop = true;
    au->play();
    route_ = startRoutine(driveRoute());
}

Routine RobotCleaner::driveRoute() {
    // The distance counts only once the path is ready.
    const auto arrived = [this] { return !agent->isPathPending() && agent->remainingDistance() <= stoppingDistance; };
    for (; currentWaypointIndex < std::ssize(waypoints); ++currentWaypointIndex) {
        agent->setDestination(waypoints[currentWaypointIndex]->position());
        co_await until(arrived);
        co_await seconds(waitTime);
        // With five waypoints this is index 2, so the last two legs are driven with the motor off.
        // With fewer than three the result is negative, no index matches, and the loop sounds
        // until StopMoving.
        if (currentWaypointIndex == std::ssize(waypoints) - kSwitchOffFromEnd) {
            au->stop();
            au->loop = false;
            au->clip = {};
            au->playOnce(vacumcleaneroffSound);
        }
    }
    StopMoving();
}

void RobotCleaner::StopMoving() {
    route_.stop();
    startMoving = false;
    // The next start drives the whole route again from the first waypoint.
    currentWaypointIndex = 0;
    animator->setEnabled(false);
    au->stop();
}

void RobotCleaner::Get_RobotCleaner() {
    // The flag is set by now, so the start passes its own lock test.
    if (kCleanerLock.unlock()) StartMovingObject();
}

void RobotCleaner::Cross_RobotCleaner() {
    kCleanerLock.closeOffer();
}

// The punching bag

void Punching::Attack() {
    // The end of the last punch must not hide this one.
    cancelAllCalls();
    // Two sequences must not drive the same scale at once.
    stretch_.kill();
    node().setActive(true);
    // The stretch lasts 0.2 + 0.05 + 0.15 = 0.4 s. Meanwhile land comes at 0.12 s and withdraw at
    // 0.12 + 0.25 = 0.37 s, while the arm is on its way back.
    stretch_ = Sequence(*this)
                   .then(tweenScaleZ(*BoxStretch, 1.5F, 0.2F))
                   .wait(0.05F)
                   .then(tweenScaleZ(*BoxStretch, 0.2F, 0.15F));
    callLater("land", 0.12F, &Punching::land);
}

void Punching::land() {
    PunchParticles->play();
    callLater("withdraw", 0.25F, &Punching::withdraw);
}

void Punching::withdraw() {
    node().setActive(false);
}

void MousePunchingBag::onCreate() {
    if (!instance) instance = this;
    kBagLock.declare();
}

void MousePunchingBag::StartPunchingBag() {
    if (kBagLock.isOpen()) {
        Punch();
    } else {
        kBagLock.offer();
    }
}

void MousePunchingBag::Punch() {
    punchingScripts->Attack();
    swing();
    au->playOnce(punchingSound);
}

void MousePunchingBag::onCollisionEnter(const Collision& collision) {
    // A knock only swings the bag, without glove or sound, and a locked bag does not react.
    if (!collision.other.node().hasTag("Ground") && kBagLock.isOpen()) swing();
}

void MousePunchingBag::swing() {
    animator->play(fmt::format("PunchingBag{}", randomInt(1, 3)));
}

void MousePunchingBag::Get_PunchingBag() {
    if (kBagLock.unlock()) StartPunchingBag();
}

void MousePunchingBag::Cross_PunchingBag() {
    kBagLock.closeOffer();
}

// The laser

void LaserLightParticles::onCreate() {
    if (!instance) instance = this;
    kLaserLock.declare();
}

void LaserLightParticles::StartLaserLight() {
    logInfo("this is called");
    if (kLaserLock.isOpen()) {
        OnLaserLight();
    } else {
        kLaserLock.offer();
    }
}

void LaserLightParticles::OnLaserLight() {
    laserParticle->setActive(true);
}

void LaserLightParticles::OffLaserLight() {
    laserParticle->setActive(false);
}

void LaserLightParticles::Get_LaserLight() {
    // The beam stays off here; it is lit through StartLaserLight once the pointer is held.
    if (kLaserLock.unlock()) showInfo("Congratulation! Hold Laser Light Now.");
}

void LaserLightParticles::Cross_LaserLight() {
    kLaserLock.closeOffer();
}

}  // namespace blorvik
