#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace blorvik::Korvanne {

/// Plays sounds by name on a few sources that take turns. Whatever is not found gives null, or no sound.
class SoundController : public Component {
public:
    static inline Ref<SoundController> instance;

    Ref<Node> AudioListenerObject;  ///< Holds the sources.
    std::vector<Sound> sounds;      ///< Each goes by the name of its file: "ui/collection" is "collection".
    std::vector<Ref<AudioSource>> audioSourceSlots;

    AudioSource* PlaySoundEffect(std::string_view name, bool loop, float volume);
    AudioSource* PlaySound(Sound clip, bool loop, float volume);
    void StopSound(AudioSource* source) const;
    void StopAllSounds() const;
    AudioSource* GetAudioSource(std::string_view name) const;
    Sound GetSoundByName(std::string_view name) const;

private:
    void onCreate() override;

    std::map<std::string_view, Sound> _soundsMap;
    std::size_t audioSlotIndex = 0;
};

}  // namespace blorvik::Korvanne
