/*
 * Keeps a list of sounding voices and times them by the frames' real time, so a speaker only makes
 * them heard. Playing adds a voice and asks for a channel; an update counts the voices down,
 * rewinds loops, releases those that ran out, then sends changed mixes to the speaker. Pauses and
 * volumes are merely stored when set, and reach the speaker with the next refresh.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr std::size_t kUsualVoices = 64;
/// A sound to one side still reaches the other ear.
constexpr float kWidestPan = 0.7F;

/// Falls quickly at first and then levels out, much as real sound does, but reaches nothing.
float falloff(float distance, SoundRange range) {
    if (distance <= range.full) return 1;
    if (distance >= range.silent) return 0;
    // The returns above also keep equal ends from dividing by zero. With a range of 7 to 40, a
    // distance of 23.5 gives a nearness of 0.5 and a gain of 0.25.
    const float nearness = (range.silent - distance) / (range.silent - range.full);
    return nearness * nearness;
}

}  // namespace

Audio::Audio() {
    voices_.reserve(kUsualVoices);
}

Audio::~Audio() = default;

void Audio::setSpeaker(std::unique_ptr<Speaker> speaker) {
    // Channel numbers belong to the speaker that gave them, so they are dropped before it goes;
    // the voices count on unheard.
    for (Voice& voice : voices_) voice.channel = Speaker::kNoChannel;
    speaker_ = std::move(speaker);
}

void Audio::play(Sound sound, float volume) {
    start({.sound = sound, .volume = volume});
}

void Audio::playAt(Sound sound, Vec3 position, float volume, SoundRange range) {
    start({.sound = sound, .volume = volume, .spatial = true, .position = position, .range = range});
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0F, 1.0F);
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
}

void Audio::start(Voice voice) {
    if (!voice.sound) return;
    voice.secondsLeft = voice.sound.length();
    if (voice.secondsLeft <= 0) {
        logError("The sound {} is missing or damaged", voice.sound.path());
        return;
    }
    voice.mix = mixOf(voice);
    // A voice that gets no channel is kept all the same, so its time runs and isPlaying still
    // counts it.
    if (speaker_) voice.channel = speaker_->start(voice.sound, voice.loop, voice.mix);
    voices_.push_back(voice);
    // Uses the parameter, not the stored element: a listener may play another sound, which can
    // move the vector's contents.
    onPlayed(voice.sound);
}

void Audio::endIf(Speaker::Ending ending, const auto& isOver) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!isOver(voice)) return false;
        if (voice.channel != Speaker::kNoChannel) speaker_->release(voice.channel, ending);
        return true;
    });
}

void Audio::update(float realDt, const Node* listener) {
    listener_ = listener;
    for (Voice& voice : voices_) {
        if (isHeld(voice)) continue;
        voice.secondsLeft -= realDt;
        if (voice.secondsLeft <= 0 && voice.loop && voice.source && voice.source->loop) {
            // fmod keeps the sign, so an overshoot carries into the next round: with a length of
            // 2, both -0.5 and -4.5 become 1.5.
            voice.secondsLeft = voice.sound.length() + std::fmod(voice.secondsLeft, voice.sound.length());
        }
    }
    // A loop that was switched off has finished its last round, but the speaker would go on with it.
    endIf(Speaker::Ending::Cut, [](const Voice& voice) { return voice.secondsLeft <= 0 && voice.loop; });
    // Must follow the cut, as this test matches loops too.
    endIf(Speaker::Ending::RingOut, [](const Voice& voice) { return voice.secondsLeft <= 0; });
    refresh();
}

void Audio::refresh() {
    for (Voice& voice : voices_) {
        if (voice.channel == Speaker::kNoChannel) continue;
        const Speaker::Mix mix = mixOf(voice);
        // exchange stores the new mix and hands back the old one, so the speaker is told only of
        // changes.
        if (std::exchange(voice.mix, mix) != mix) speaker_->adjust(voice.channel, mix);
    }
}

bool Audio::isHeld(const Voice& voice) const {
    return paused_ || voice.paused || !lifecycle().focused;
}

Speaker::Mix Audio::mixOf(const Voice& voice) const {
    Speaker::Mix mix{.volume = voice.volume * masterVolume_, .held = isHeld(voice)};
    const AudioSource* source = voice.source;
    if (source) mix.volume *= source->mute ? 0 : std::clamp(source->volume, 0.0F, 1.0F);
    if (voice.spatial && listener_) {
        const Vec3 offset = (source ? source->node().position() : voice.position) - listener_->position();
        const float distance = length(offset);
        mix.volume *= falloff(distance, voice.range);
        // Within a metre the direction means little, and would flicker.
        mix.pan = kWidestPan * dot(offset, listener_->right()) / std::max(distance, 1.0F);
    }
    return mix;
}

void Audio::stop(const AudioSource& source, Voices which) {
    endIf(Speaker::Ending::Cut,
          [&](const Voice& voice) { return voice.source == &source && (voice.isClip || which == Voices::All); });
}

void Audio::setPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.source == &source) voice.paused = paused;
    }
}

// A voice held by the global pause or by lost focus still counts as playing.
bool Audio::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

}  // namespace blorvik
