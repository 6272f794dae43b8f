#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace blorvik {

class Animator;
class AudioSource;
class NavAgent;
class PlayerController;

/// The father. He stays in his seat until the player comes near, then runs him down and slaps him.
class Father_AI : public Component {
public:
    static inline Ref<Father_AI> instance;

    Ref<Node> sittingPosition;
    float chaseSpeed = 3.5F;  ///< m/s
    float slapDistance = 1;   ///< He stops 1.5 m short, so less than that waits for the player to come.
    Ref<PlayerController> player;
    Ref<AudioSource> audioSource;
    Sound slapVoiceClip, slapSound;
    Sound snoreClip;
    Ref<Node> fatherRandomSounds;  ///< Carries his FatherAudioManageer.
    bool hasSlapped = false;
    Event<> onWindUp, onSlap;  ///< For the scene's effects.

    void StartChasingPlayer();
    void SlapPlayer();
    /// The pills have worked: he snores for the rest of the level. May come before he is active.
    void fallAsleep();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    Routine slapplayer();
    void stopMuttering();
    void snore();

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    bool isChasing = false;
    bool asleep_ = false;
};

/// The trigger volume that the father keeps an eye on.
class FatherDetectRadius : public Component {
private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Ref<Father_AI> fatherai;
};

/// Plays the father's mutterings one after another, round and round.
class FatherAudioManageer : public Component {
public:
    std::vector<Sound> audioClips;
    float delayBetweenClips = 1;  ///< s
    SoundRange range;

    void PlayNextClip();
    void OnClipFinished();

private:
    void onStart() override;
    void onDisable() override { cancelAllCalls(); }

    Ref<AudioSource> audioSource;
    std::size_t currentClipIndex = 0;
};

}  // namespace blorvik
