#pragma once

#include <string>

#include "engine/scene/component.h"

namespace blorvik {

class Button;
class Image;
class SceneLoad;
class Slider;

/// Offers a new game or the saved one, and the volume and look sensitivity.
class MainMenu : public Component {
public:
    static constexpr int kNewGame = 0;
    static constexpr int kContinue = 1;
    static constexpr float kLeaveSeconds = 2;

    std::string levelSceneName;
    Ref<Button> continueButton;
    Ref<Slider> volumeSlider, sensitivitySlider;

    /// Leaves for the level after `kLeaveSeconds`. Any other state than the two above does nothing.
    void StartGame(int state);
    void Configure();
    void QuitGame();

private:
    void onCreate() override;
    Routine leaveForLevel(int state);
};

/// The loading scene: opens the scene that the settings name, behind a bar.
class SceneLoader : public Component {
public:
    bool isStartScene = false;  ///< Opens `mainMenuSceneName`, whatever is stored.
    std::string sceneName;
    std::string mainMenuSceneName;
    Ref<Image> loadingBar;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    Ref<SceneLoad> load_;
};

}  // namespace blorvik
