/*
 * Moves the father from his seat into a chase that ends in one slap, or puts him to sleep instead.
 * The detection trigger starts the chase, `onUpdate` steers it, and the routine `slapplayer` times
 * the slap and hands the player over. `hasSlapped` and `asleep_` are never cleared here, so either
 * outcome is final. The mutterings run on their own timer until the slap or sleep silences them.
 */
#include "escape/family/father.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "escape/player/player_controller.h"
#include "escape/punishment/punishment.h"

namespace blorvik {
namespace {

constexpr float kStoppingDistance = 1.5F;

}  // namespace

void Father_AI::onCreate() {
    if (!instance) instance = this;
    agent = node().require<NavAgent>();
    animator = node().require<Animator>();
    agent->speed = chaseSpeed;
    agent->setEnabled(false);  // It would pull him out of his seat and onto the mesh.
    node().setPosition(sittingPosition->position());
}

void Father_AI::onStart() {
    // `fallAsleep` may have come before he was live; it then only set the flag, and the snoring
    // starts here.
    if (asleep_) snore();
}

void Father_AI::StartChasingPlayer() {
    if (asleep_) return;
    isChasing = true;
    agent->setEnabled(true);
    animator->setBool("isChasing", true);
}

void Father_AI::onUpdate() {
    // Once `hasSlapped` is set, he neither moves nor slaps again.
    if (!isChasing || hasSlapped || !player->node().isActiveInHierarchy()) return;
    const Vec3 target = player->node().position();
    agent->stoppingDistance = kStoppingDistance;
    agent->setDestination(target);
    node().setRotation(lookRotation(flat(target - node().position())));
    if (glm::distance(node().position(), target) <= slapDistance) SlapPlayer();
}

void Father_AI::SlapPlayer() {
    startRoutine(slapplayer(), "slapplayer");
}

Routine Father_AI::slapplayer() {
    kParent.set(kCaughtByFather);
    logInfo("Player Is Catched By Father");
    hasSlapped = true;
    animator->setBool("slap", true);
    stopMuttering();
    audioSource->playOnce(slapVoiceClip);
    onWindUp();
    // The wind-up lasts 0.75 s before `onSlap`. With a slap sound, another 0.5 s passes, so the
    // player is caught 1.25 s after the start; without one, at 0.75 s.
    co_await seconds(0.75F);
    onSlap();
    if (slapSound) {
        audioSource->playOnce(slapSound);
        co_await seconds(0.5F);
    }
    player->CatchPlayer(PlayerController::kSeized);
    player->CatchPlayer(PlayerController::kPunished);
}

void Father_AI::stopMuttering() {
    // Disabling the component cancels its pending call through `onDisable`; otherwise the next
    // muttering would start later.
    fatherRandomSounds->require<FatherAudioManageer>().setEnabled(false);
    // The source is added only when the mutterings start, so it may not be there yet.
    if (auto* voice = fatherRandomSounds->get<AudioSource>()) voice->setEnabled(false);
}

void Father_AI::fallAsleep() {
    // After a slap the flag stays untouched, since `||` stops at the first test. A second call
    // finds `asleep_` already true and returns, so the snoring does not restart.
    if (hasSlapped || std::exchange(asleep_, true)) return;
    isChasing = false;
    stopMuttering();
    if (isLive()) snore();
}

void Father_AI::snore() {
    // Overcome in mid-chase, he drops where he is.
    animator->play(agent->isEnabled() ? "Lie" : "Sleep");
    animator->setBool("isChasing", false);
    agent->clearPath();
    audioSource->clip = snoreClip;
    audioSource->loop = true;
    audioSource->play();
}

void FatherDetectRadius::onStart() {
    fatherai = Father_AI::instance;
}

void FatherDetectRadius::onTriggerEnter(Collider& other) {
    if (other.node().hasTag("Player") && fatherai && !fatherai->hasSlapped) fatherai->StartChasingPlayer();
}

void FatherAudioManageer::onStart() {
    audioSource = node().add<AudioSource>();
    audioSource->spatial = true;
    audioSource->range = range;
    PlayNextClip();
}

void FatherAudioManageer::PlayNextClip() {
    if (audioClips.empty()) {
        logWarning("No audio clips assigned to the AudioLooper.");
        return;
    }
    audioSource->clip = audioClips[currentClipIndex];
    audioSource->play();
    // The next clip is timed, not signalled: a 4 s clip with a 1 s delay is followed after 5 s.
    // With no clips nothing is scheduled, so `OnClipFinished` does not divide by zero.
    callLater("OnClipFinished", audioSource->clip.length() + delayBetweenClips, &FatherAudioManageer::OnClipFinished);
}

void FatherAudioManageer::OnClipFinished() {
    currentClipIndex = (currentClipIndex + 1) % audioClips.size();
    PlayNextClip();
}

}  // namespace blorvik
