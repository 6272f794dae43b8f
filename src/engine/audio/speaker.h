#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace blorvik {

/// What makes sounds heard. `Audio` decides what plays and for how long, and tells the speaker.
class Speaker {
public:
    using Channel = int;
    static constexpr Channel kNoChannel = -1;

    /// How one sound is heard.
    struct Mix {
        float volume = 1;  ///< 0 to 1.
        float pan = 0;     ///< -1 is left, 1 is right.
        bool held = false;

        bool operator==(const Mix&) const = default;
    };

    virtual ~Speaker() = default;

    /// The channel is the caller's until it is released. `kNoChannel` when the sound cannot be played.
    virtual Channel start(Sound sound, bool loop, const Mix& mix) = 0;
    virtual void adjust(Channel channel, const Mix& mix) = 0;

    /// The device runs a little behind the game, so a sound that came to its end is left to ring out.
    enum class Ending { RingOut, Cut };
    virtual void release(Channel channel, Ending ending) = 0;
};

/// Opens the sound device. Without one it logs a warning and gives null.
std::unique_ptr<Speaker> openSpeaker();

}  // namespace blorvik
