/*
 * Runs a timed game in which mice roll out of a machine, scurry between random points on the
 * navigation mesh and roll home. PlayGame starts the clock, StartGame opens the hatch and lets the
 * mice out, and StopGame, called directly or when time is up, recalls them and closes the hatch.
 * Each mouse alternates between a run, watched in its update, and a short rest that ends in a
 * delayed call.
 */
#include "escape/toys/mouse_machine.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/queries.h"
#include "engine/scene/shown.h"
#include "engine/ui/text.h"

namespace blorvik {
namespace {

constexpr float kRollSeconds = 0.5F;  ///< Out of the machine, and back in.
constexpr float kArrivalDistance = 2;
constexpr float kOtherStorey = 1;  ///< Metres up or down. The nearest point may lie beneath the floor.
constexpr float kLongestRunSeconds = 35;
constexpr float kRestSeconds = 0.1F;
constexpr float kHatchOpenSeconds = 0.2F;
constexpr float kHatchCloseSeconds = 0.7F;

}  // namespace

void Mouse::onStart() {
    startPos = node().localPosition();
    agent = node().require<NavAgent>();
    setUpdating(isMove);
}

void Mouse::MouseMoveStart() {
    // A mouse that is running or resting is already out, and rolling it to the hatch again would
    // break off its round.
    if (isMove || hasPendingCall("MovingtheObjectRandomly")) return;
    // Ends a roll home that is still under way from ResetMouse.
    killTweens(node());
    tweenPositionZ(node(), kOutsideZ, kRollSeconds).onComplete({this, &Mouse::MovingtheObjectRandomly});
}

void Mouse::MovingtheObjectRandomly() {
    const Vec3 here = node().position();
    const auto goal = nearestNavPoint(here + randomInUnitSphere() * runawayDistance, runawayDistance);
    // No point in reach, or one on another level, such as 1.4 m up, is dropped, and a new one is
    // drawn after the rest.
    if (!goal || std::abs(goal->y - here.y) > kOtherStorey) {
        StayAndMove();
        return;
    }

    time = 0;
    runawayDestination = *goal;
    agent->setEnabled(true);
    agent->stopped = false;
    agent->setDestination(runawayDestination);
    isMove = true;
    setUpdating(true);

    const Vec3 way{goal->x - here.x, 0, goal->z - here.z};
    if (way == Vec3{0}) return;
    // Turns once, at the start of a run: at 60 frames a second by 10 / 60, about a sixth of the
    // way. The cap matters for frames longer than 0.1 s, which would turn it too far.
    node().setRotation(glm::slerp(node().rotation(), lookRotation(way), std::min(lookingSpeed * deltaTime(), 1.0F)));
}

void Mouse::onUpdate() {
    time += deltaTime();
    const bool arrived = glm::distance(node().position(), runawayDestination) < kArrivalDistance;
    // The time limit gives up a goal that the mouse cannot get to.
    if (arrived || time >= kLongestRunSeconds) StayAndMove();
}

void Mouse::StayAndMove() {
    halt();
    // MouseMoveStart looks for this call by its name, so the two strings must match.
    callLater("MovingtheObjectRandomly", kRestSeconds, &Mouse::MovingtheObjectRandomly);
}

void Mouse::halt() {
    isMove = false;
    setUpdating(false);
    agent->stopped = true;
    agent->setEnabled(false);
}

void Mouse::ResetMouse() {
    // A mouse that is resting or still rolling out would set off again after the game.
    cancelAllCalls();
    killTweens(node());
    halt();
    tweenPosition(node(), startPos, kRollSeconds);
    tweenRotation(node(), Vec3{0}, kRollSeconds);
}

void Mouse::onDisable() {
    // A run cut short here counts as arrived at the next update.
    runawayDestination = node().position();
}

void MouseMachine::PlayGame() {
    setShown(PlayBtn, false);
    setShown(Particles, false);
    isPlaying = true;
    TutorialPanel->setActive(true);
    // A close still pending from the last game would shut the hatch and stop the new clock.
    cancelCalls("DoorClose");
    showTime();
}

void MouseMachine::onUpdate() {
    if (!isPlaying) return;
    Playtime -= deltaTime();
    showTime();
    if (Playtime > 0) return;
    isPlaying = false;
    StopGame();
}

void MouseMachine::showTime() {
    // A long last frame may leave -0.7, which the clamp shows as zero.
    const long left = std::lround(std::max(Playtime, 0.0F));
    TimerTxt->format("{:02}:{:02}", left / 100, left % 100);
}

void MouseMachine::StartGame() {
    TutorialPanel->setActive(false);
    InGame->setActive(true);
    anim->setBool("isOpen", true);
    callLater("MouseMove", kHatchOpenSeconds, &MouseMachine::MouseMove);
}

void MouseMachine::MouseMove() {
    // The qualified name is needed because the member list hides the type.
    for (const Node* mouse : Mouse) mouse->require<blorvik::Mouse>().MouseMoveStart();
}

void MouseMachine::StopGame() {
    Playtime = kGameSeconds;
    showTime();
    InGame->setActive(false);
    // Started now, the mice would run with no clock to call them home.
    TutorialPanel->setActive(false);
    cancelCalls("MouseMove");
    for (const Node* mouse : Mouse) mouse->require<blorvik::Mouse>().ResetMouse();
    // The roll home takes 0.5 s, so the hatch shuts 0.2 s after the mice are in.
    callLater("DoorClose", kHatchCloseSeconds, &MouseMachine::DoorClose);
}

void MouseMachine::DoorClose() {
    anim->setBool("isOpen", false);
    isPlaying = false;
    setShown(Particles, true);
}

void MouseMachine::PlayBtnStatus(bool en) {
    setShown(PlayBtn, en && !isPlaying);
}

}  // namespace blorvik
