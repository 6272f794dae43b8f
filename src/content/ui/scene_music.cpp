#include "content/ui/scene_music.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "steal/audio_manager.h"

namespace blorvik {

namespace {

void stopStealTune() {
    if (AudioManager::Instance && AudioManager::Instance->musicSource) AudioManager::Instance->musicSource->stop();
}

}  // namespace

// Every onCreate of an activation comes before its onEnables, where the scene's tune starts.
void SceneMusic::onCreate() {
    stopStealTune();
}

void SceneMusic::onUpdate() {
    stopStealTune();
    setUpdating(false);
}

void addSceneMusic(Node& node, std::string_view tune, float volume) {
    auto& source = node.add<AudioSource>(Sound{tune});
    source.volume = volume;
    source.loop = source.playWhenEnabled = true;
    node.add<SceneMusic>();
}

}  // namespace blorvik
