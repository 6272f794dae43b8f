/*
 * Keeps one audio service alive across scenes, with two looping music sources and one source for
 * short effects. Free functions let other code play an effect without first asking whether the
 * service exists. The stored switches become source volumes once, at start, while sounds placed in
 * the world read their switch at each call.
 */
#include "steal/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr float kMusicVolume = 0.2F;
constexpr float kExtraMusicVolume = 0.4F;

void loopOn(AudioSource* source, Sound clip) {
    if (!source) return;
    source->playWhenEnabled = false;
    source->clip = clip;
    source->loop = true;
    source->play();
}

void setVolume(AudioSource* source, float volume) {
    // Out-of-range volumes are cut to the limits: 1.5 becomes 1 and -0.5 becomes 0.
    if (source) source->volume = clamp01(volume);
}

}  // namespace

void AudioManager::onCreate() {
    // Only the component that wins the claim takes its node along to other scenes.
    if (claimInstance(Instance)) node().keepAcrossScenes();
}

// The volumes come first, so that the tune does not start at full volume for the frame before they are set.
void AudioManager::onStart() {
    SetSFXVolume(kSoundsEnabled.get() == 1 ? 1 : 0);
    const bool music = kMusicEnabled.get() == 1;
    // Music that is switched off still plays, at volume 0, so raising the volume later makes it
    // heard without a restart.
    setVolume(musicSource, music ? kMusicVolume : 0);
    setVolume(ExtramusicSource, music ? kExtraMusicVolume : 0);
    PlayMusic(GameplayMusic);
}

void AudioManager::PlaySFX(Sound clip) const {
    if (sfxSource && clip) sfxSource->playOnce(clip);
}

void AudioManager::PlayMusic(Sound clip) const {
    loopOn(musicSource, clip);
}

void AudioManager::PlayGalaxyMusic() const {
    if (GalaxyMusic) PlayMusic(GalaxyMusic);
}

void AudioManager::PlayExtraMusic(Sound clip) const {
    loopOn(ExtramusicSource, clip);
}

void AudioManager::StopMusic() const {
    if (musicSource) musicSource->pause();
    if (ExtramusicSource) ExtramusicSource->pause();
}

void AudioManager::ResumeMusic() const {
    if (musicSource) musicSource->resume();
    if (ExtramusicSource) ExtramusicSource->resume();
}

void AudioManager::SetMusicVolume(float volume) const {
    // Both sources get the same level here, unlike the 0.2 and 0.4 of onStart().
    setVolume(musicSource, volume);
    setVolume(ExtramusicSource, volume);
}

void AudioManager::SetSFXVolume(float volume) const {
    setVolume(sfxSource, volume);
}

void playSound(Sound AudioManager::*role) {
    if (AudioManager::Instance) playSound((*AudioManager::Instance).*role);
}

void playSound(Sound clip) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFX(clip);
}

void playSoundAt(Sound clip, Vec3 position, float volume) {
    if (kSoundsEnabled.get() == 1) audio().playAt(clip, position, volume);
}

void playButtonSound() {
    playSound(&AudioManager::buttonsoudns);
}

}  // namespace blorvik
