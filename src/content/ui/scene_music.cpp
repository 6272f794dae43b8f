#include "content/ui/scene_music.h"

#include "steal/audio_manager.h"

namespace blorvik {

// In the first update, so that the service has started, and a node that is put away at once stays silent.
void SceneMusic::onUpdate() {
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic(tune_);
    setUpdating(false);
}

void SceneMusic::onDisable() {
    if (!AudioManager::Instance) return;
    AudioSource* source = AudioManager::Instance->musicSource;
    if (source && source->clip == tune_) source->stop();
}

}  // namespace blorvik
