/*
 * Sets up nodes and audio sources for scenes; it keeps no state, and each source belongs to the
 * node passed in.
 */
#include "content/house/stagecraft.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace blorvik::house {

Node& addPivot(Node& parent, std::string name, Place onFloor) {
    // `onFloor` is a copy, so the caller's place stays at floor level.
    onFloor.at.y += kPivotHeight;
    return addChild(parent, std::move(name), onFloor);
}

std::vector<Sound> numberedSounds(std::string_view stem, int count) {
    std::vector<Sound> sounds;
    // Counts from 1, so a count of 0 or less gives an empty list.
    for (int number = 1; number <= count; ++number) sounds.emplace_back(fmt::format("{}{}", stem, number));
    return sounds;
}

AudioSource& addSpeaker(Node& node, float carries) {
    auto& source = node.add<AudioSource>();
    source.spatial = true;
    // `carries` has to exceed 3 to leave any distance to fade over.
    source.range = {.full = 3, .silent = carries};
    return source;
}

void soundWhenShown(Node& node, std::string_view sound, float volume) {
    auto& source = node.add<AudioSource>(Sound{sound});
    source.volume = volume;
    source.playWhenEnabled = true;
}

}  // namespace blorvik::house
