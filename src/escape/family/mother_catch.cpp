/*
 * Decides whether the mother may catch the player, then plays the catch as timed routines started
 * on her component. A catch in the open runs scolding, grab and blow in sequence, while a find in
 * a hiding place goes straight to the blow. Both move catchPlayerState away from Free, which stops
 * CatchingPlayer from starting a second catch until reset().
 */
#include "escape/family/mother_catch.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "escape/family/mother.h"
#include "escape/player/hide_place.h"
#include "escape/punishment/punishment.h"

namespace blorvik {
namespace {

constexpr float kTurnSeconds = 3;
constexpr float kNoLaundrySeconds = 1000;
constexpr int kRollingPin = 0;  ///< A "HitID".

}  // namespace

void MotherCatch::CatchingPlayer() {
    PlayerController& player = *mother_.player;
    if (hasPlayer() || !mother_.seePlayer || !player.canBeCatchen) return;
    if (mother_.distanceTo(player.node().position()) > mother_.catchDistance) return;

    kParent.set(kCaughtByMother);
    logInfo("Player Is Catched By Mother");
    mother_.agent->stopped = true;
    mother_.agent->setEnabled(false);
    mother_.node().setRotation(lookRotation(flat(player.node().position() - mother_.node().position())));
    player.seize();
    // The trip clock must pass this value before the next laundry trip. With the clock at 40 s and
    // the limit at 60, a trip 20 s away moves to 960 s away.
    mother_.timetowashroom = kNoLaundrySeconds;
    // This also drops a trip that is announced but not begun, which would otherwise send her off
    // in the middle of the scolding.
    mother_.trips_.cancel();
    catchPlayerState = State::Caught;
    mother_.startRoutine(scoldAndHit());
}

// The turn is started, not awaited, so it runs beside the dialogue and has 3 s against the
// dialogue's 0.3 + 2.2 + 3 + 2.2 + 5 = 12.7 s. With the later pauses of 2 s and 1.5 s, the blow
// falls about 16.2 s after the catch.
Routine MotherCatch::scoldAndHit() {
    mother_.startRoutine(LookAtEnemy());
    co_await EnemyDialogSequence();
    mother_.player->CatchPlayer(PlayerController::kSeized);
    co_await seconds(2);
    co_await WaitAndCatch();
}

Routine MotherCatch::LookAtEnemy() {
    return mother_.player->turnTo(mother_.head->position() + kDown, kTurnSeconds);
}

Routine MotherCatch::EnemyDialogSequence() {
    AudioSource& voice = *mother_.au;
    Animator& animator = *mother_.animator;
    voice.playOnce(mother_.catchOpeningClip);
    co_await seconds(0.3F);
    animator.play("Yelling");
    co_await seconds(2.2F);
    voice.playOnce(mother_.sneakingClip);
    co_await seconds(3);
    animator.play("Idle");
    voice.playOnce(mother_.airClip);
    co_await seconds(2.2F);
    animator.play("Yelling");
    voice.playOnce(mother_.itoldClip);
    co_await seconds(5);
}

Routine MotherCatch::WaitAndCatch() {
    mother_.au->playOnce(mother_.catchSound);
    mother_.startRoutine(mother_.player->turnTo(mother_.head->position(), 0));
    co_await seconds(1.5F);
    strike(kRollingPin);
    catchPlayerState = State::Hit;
    mother_.player->CatchPlayer(PlayerController::kHit);
}

// The hiding place supplies both the id of her strike and the name of the camera animation, so the
// two have to be set up as a pair.
void MotherCatch::dragOutOf(const HidePlace& place) {
    catchPlayerState = State::FoundHiding;
    mother_.trips_.cancel();
    mother_.au->playOnce(mother_.catchSound);
    mother_.au->playOnce(mother_.catchOpeningClip);
    strike(place.enemyAnimationState);
    mother_.player->CatchPlayer(PlayerController::kFoundHiding, place.cameraAnimationName);
    mother_.startRoutine(mother_.player->turnTo(mother_.head->position() + kDown, 0.4F));
}

// The id is set before the trigger, so that the animator already has the new value when the
// trigger takes effect.
void MotherCatch::strike(int hitId) {
    mother_.animator->setInt("HitID", hitId);
    mother_.animator->setTrigger("HitPlayer");
}

}  // namespace blorvik
