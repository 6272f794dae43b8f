#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/storage/settings.h"

namespace blorvik {

// 1 is on, anything else off.
inline const Setting<int> kSoundsEnabled{"SoundsEnabled", 1};
inline const Setting<int> kMusicEnabled{"MusicEnabled", 1};

/// The music and the shared sound effects of the menus and the steal mode, kept for the whole run.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    Ref<AudioSource> musicSource;
    Ref<AudioSource> ExtramusicSource;
    Ref<AudioSource> sfxSource;

    Sound GameplayMusic;
    Sound pickupweapon;
    Sound punch;           ///< The player is struck.
    Sound hitplayervoice;  ///< The player's cry after it.
    Sound attack;          ///< A bat is swung.
    Sound glass;           ///< The player's base locks.
    Sound buttonsoudns;
    Sound Swich;  ///< A weapon is equipped.
    Sound POP;    ///< A creature is stolen or sent back.
    Sound Cash;
    Sound nexchar;   ///< The character carousel turns.
    Sound popsound;  ///< The rate-us popup opens.
    Sound notenoughtcashpop;
    Sound sfxRewardClaimed;
    Sound StealWarning;  ///< A rival takes a creature from a base.
    Sound spinwheel;
    Sound GalaxyMusic;

    void PlaySFX(Sound clip) const;
    /// Loops `clip` from its beginning, also if it was playing already.
    void PlayMusic(Sound clip) const;
    void PlayGalaxyMusic() const;
    void PlayExtraMusic(Sound clip) const;
    /// Pauses both music sources.
    void StopMusic() const;
    void ResumeMusic() const;
    void SetMusicVolume(float volume) const;
    void SetSFXVolume(float volume) const;

private:
    void onCreate() override;
    void onStart() override;
};

/// Plays one of the audio service's effects, if there is a service: `playSound(&AudioManager::Cash)`.
void playSound(Sound AudioManager::*role);
void playSound(Sound clip);
/// A sound in the world. It passes by the service's sources, but heeds its sound switch.
void playSoundAt(Sound clip, Vec3 position, float volume = 1);
void playButtonSound();

}  // namespace blorvik
