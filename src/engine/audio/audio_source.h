#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace blorvik {

/// Plays a clip of its own, and any number of one-shots over it. It falls silent when it is disabled, and plays
/// nothing while it is.
class AudioSource : public Component {
public:
    Sound clip;        ///< Changing it does not touch what is already playing.
    float volume = 1;  ///< 0 to 1, for the clip and the one-shots alike; may change while they play.
    bool mute = false;
    bool loop = false;  ///< Switching it off lets the clip finish its round.
    bool playWhenEnabled = false;
    bool spatial = false;  ///< Heard from the node's place, rather than flat.
    SoundRange range;

    explicit AudioSource(Sound sound = {}) : clip(sound) {}

    /// Plays the clip from its beginning, in place of the one before.
    void play();
    void playOnce(Sound sound, float volumeScale = 1);

    /// These four cover the one-shots too. A paused sound is not playing.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

    void start(Sound sound, float volumeScale, bool isClip);
};

}  // namespace blorvik
