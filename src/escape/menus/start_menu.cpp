/*
 * Offers the start menu and the loading scene between it and a level. The menu stores the scene's
 * name and whether to continue, then opens the loading scene, which reads the name back, loads
 * that scene in the background and fills a bar.
 */
#include "escape/menus/start_menu.h"

#include "engine/core/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "escape/level/level_controller.h"
#include "escape/save/level_save.h"

namespace blorvik {

void MainMenu::onCreate() {
    // MainMenuExit does not start the clock again after a pause.
    setTimeScale(1);
    sensitivitySlider->setValue(escapeSensitivity());
    volumeSlider->setValue(kVolume.get());
    // Fixes a value taken over from the shared key under the own one, so that later changes in the
    // steal mode no longer reach this mode.
    if (!kEscapeSensitivity.exists()) kEscapeSensitivity.set(escapeSensitivity());
    if (!kVolume.exists()) kVolume.set(kVolume.get());
    continueButton->interactable = kHasSaveGame.get() == 1;
}

void MainMenu::StartGame(int state) {
    if (state == kNewGame || state == kContinue) startRoutine(leaveForLevel(state));
}

Routine MainMenu::leaveForLevel(int state) {
    co_await seconds(kLeaveSeconds);
    kSceneName.set(levelSceneName);
    kLoadGame.set(state);
    loadScene("LoadScene");
}

void MainMenu::Configure() {
    kVolume.set(volumeSlider->value());
    kEscapeSensitivity.set(sensitivitySlider->value());
}

void MainMenu::QuitGame() {
    requestQuit();
}

void SceneLoader::onCreate() {
    sceneName = isStartScene ? mainMenuSceneName : kSceneName.get();
}

void SceneLoader::onStart() {
    if (!sceneName.empty()) load_ = loadSceneInBackground(sceneName);
    // Without this, no name or one that is no scene would leave the player on the loading screen for good.
    if (!load_) load_ = loadSceneInBackground(mainMenuSceneName);
}

void SceneLoader::onUpdate() {
    if (load_ && !load_->isDone()) loadingBar->setFill(load_->progress() / SceneLoad::kReady);
}

}  // namespace blorvik
