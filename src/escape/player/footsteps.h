#pragma once

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace blorvik {

/// Plays any of the clips but the first; with fewer than two, nothing.
inline void playFootstep(AudioSource& source, std::span<const Sound> clips) {
    if (clips.size() < 2) return;
    const std::span<const Sound> choice = clips.subspan(1);
    source.playOnce(randomElement(choice));
}

}  // namespace blorvik
