#include "content/ui/scene_music.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "steal/audio_manager.h"

namespace blorvik {

// In the first update, once the audio service has started.
void SceneMusic::onUpdate() {
    if (AudioManager::Instance && AudioManager::Instance->musicSource) AudioManager::Instance->musicSource->stop();
    setUpdating(false);
}

void addSceneMusic(Node& node, std::string_view tune, float volume) {
    auto& source = node.add<AudioSource>(Sound{tune});
    source.volume = volume;
    source.loop = source.playWhenEnabled = true;
    node.add<SceneMusic>();
}

}  // namespace blorvik
