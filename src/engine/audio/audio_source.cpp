/*
 * Turns a component's settings into voices of the shared Audio, which does the timing and finds
 * them again by their source pointer. Nothing about what is playing is stored here.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/node.h"

namespace blorvik {

void AudioSource::onEnable() {
    if (playWhenEnabled) play();
}

void AudioSource::play() {
    audio().stop(*this, Audio::Voices::Clip);
    start(clip, 1, true);
}

void AudioSource::playOnce(Sound sound, float volumeScale) {
    start(sound, volumeScale, false);
}

void AudioSource::start(Sound sound, float volumeScale, bool isClip) {
    // Not isLive(): a neighbour may play from its onCreate, before this source's onEnable.
    if (!isEnabled() || !node().isActiveInHierarchy()) return;
    // Volume and mute are not copied, because mixOf reads them live. The spatial flag and range
    // are, so changing those affects only later sounds.
    audio().start({.sound = sound,
                   .source = this,
                   .isClip = isClip,
                   .volume = volumeScale,
                   .spatial = spatial,
                   .range = range,
                   .loop = isClip && loop});
}

void AudioSource::stop() {
    audio().stop(*this, Audio::Voices::All);
}

void AudioSource::pause() {
    audio().setPaused(*this, true);
}

void AudioSource::resume() {
    audio().setPaused(*this, false);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(*this);
}

}  // namespace blorvik
