/*
 * Finds a sound by its short name and plays it on the next source in a ring. Names resolve only
 * once onCreate has filled the map. An unknown name becomes an empty Sound, which PlaySound
 * answers with null.
 */
#include "frontend/rewards/sound_controller.h"

#include "engine/scene/node.h"

namespace blorvik::Korvanne {

void SoundController::onCreate() {
    instance = this;
    for (const Sound sound : sounds) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        // When two names match, the later sound wins.
        if (sound) _soundsMap[sound.name().substr(sound.name().rfind('/') + 1)] = sound;
    }
}

AudioSource* SoundController::PlaySoundEffect(std::string_view name, bool loop, float volume) {
    return PlaySound(GetSoundByName(name), loop, volume);
}

AudioSource* SoundController::PlaySound(Sound clip, bool loop, float volume) {
    if (!clip || audioSourceSlots.empty()) return nullptr;
    // With 3 slots the turns go 1, 2, 0, 1. A source that is still playing, even a loop, is cut
    // off.
    audioSlotIndex = (audioSlotIndex + 1) % audioSourceSlots.size();
    AudioSource& source = *audioSourceSlots[audioSlotIndex];
    source.stop();
    source.clip = clip;
    source.loop = loop;
    source.volume = volume;
    source.play();
    return &source;
}

void SoundController::StopSound(AudioSource* source) const {
    if (source) source->stop();
}

void SoundController::StopAllSounds() const {
    for (AudioSource* source : AudioListenerObject->getAllInChildren<AudioSource>()) {
        if (source->clip && source->isPlaying()) source->stop();
    }
}

AudioSource* SoundController::GetAudioSource(std::string_view name) const {
    const Sound clip = GetSoundByName(name);
    for (AudioSource* source : AudioListenerObject->getAllInChildren<AudioSource>()) {
        // An unknown name must not match a source that has no clip.
        if (clip && source->clip == clip) return source;
    }
    return nullptr;
}

Sound SoundController::GetSoundByName(std::string_view name) const {
    const auto found = _soundsMap.find(name);
    return found == _soundsMap.end() ? Sound{} : found->second;
}

}  // namespace blorvik::Korvanne
