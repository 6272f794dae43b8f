#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/speaker.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace blorvik {

class AudioSource;
class Node;

/// How far a sound in the world carries, in metres from the listener.
struct SoundRange {
    float full = 7;  ///< Takes in the player as a camera behind him hears him.
    float silent = 40;
};

/// Everything that is sounding. Sounds run on the frames' real time, not on the device's clock, so the game behaves
/// the same with any speaker or none; the time scale does not touch them, and they wait while the app has no focus.
class Audio : public Service<Audio> {
public:
    /// Fires for every sound that starts, audible or not.
    Event<Sound> onPlayed;

    Audio();
    ~Audio();

    /// Sounds that have already begun stay unheard.
    void setSpeaker(std::unique_ptr<Speaker> speaker);

    /// Each plays a sound once, with no source that could stop it.
    void play(Sound sound, float volume = 1);
    void playAt(Sound sound, Vec3 position, float volume = 1, SoundRange range = {});

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    /// Without a listener, sounds in the world are heard flat.
    void update(float realDt, const Node* listener);
    /// Brings the speaker up to date without waiting for a frame.
    void refresh();

private:
    friend class AudioSource;

    /// One playing of one sound.
    struct Voice {
        Sound sound;
        Ref<AudioSource> source{};
        bool isClip = false;  ///< The source's own clip rather than a one-shot; only that can loop.
        float volume = 1;
        bool spatial = false;
        Vec3 position{0};
        SoundRange range{};
        bool paused = false;

        bool loop = false;
        float secondsLeft = 0;
        Speaker::Channel channel = Speaker::kNoChannel;
        Speaker::Mix mix{};
    };

    void start(Voice voice);
    void endIf(Speaker::Ending ending, const auto& isOver);
    Speaker::Mix mixOf(const Voice& voice) const;
    bool isHeld(const Voice& voice) const;

    enum class Voices { Clip, All };
    void stop(const AudioSource& source, Voices which);
    void setPaused(const AudioSource& source, bool paused);
    bool isPlaying(const AudioSource& source) const;

    std::unique_ptr<Speaker> speaker_;
    std::vector<Voice> voices_;
    Ref<const Node> listener_;
    float masterVolume_ = 1;
    bool paused_ = false;
};

inline Audio& audio() {
    return Audio::get();
}

}  // namespace blorvik
