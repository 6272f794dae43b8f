#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class AudioSource;
class ClipPlayer;
class Enemy;
class Inventory;
class PlayerController;
class Slider;

inline const Setting<float> kVolume{"Volume", 1};
/// Apart from the steal mode's "Sensitivity", which has another scale. Read it with escapeSensitivity().
inline const Setting<float> kEscapeSensitivity{"EscapeSensitivity", 50};
inline const Setting<int> kHasSaveGame{"HasSaveGame", 0};
/// The scene that the loading scene opens.
inline const Setting<std::string> kSceneName{"SceneName", ""};

/// The stored look sensitivity; failing that, a value on this mode's scale under the key that it once shared.
float escapeSensitivity();

/// Runs one escape level: the spawns, the lives, the level's settings and the way out to the menu.
class GameControll : public Component {
public:
    int lifeCount = 3;
    Ref<PlayerController> player;
    Ref<Enemy> enemy;
    Ref<Inventory> inventory;
    Ref<Node> playerSpawnPoint, enemySpawnPoint;
    Ref<AudioSource> dangerAmbient;  ///< Swells while the mother sees the player.
    bool hideCursor = false;

    Ref<ClipPlayer> fadeScreen, bloodScreen;
    Ref<ClipPlayer> lifesCountScreen;  ///< Its first child carries the number's text.
    std::string bloodPulsingAnimName, bloodFadeAnimName;
    std::string fadeOutAnimName;  ///< From black to the picture.
    std::string fadeInAnimName;   ///< From the picture to black.
    Ref<Node> gameControllPanel, pausePanel, gameOverPanel, gameWinPanel;
    Ref<Slider> volumeSlider, sensitivitySlider;

    void Respawn();
    /// Pauses, or resumes if paused.
    void PauseGame();
    void ConfigureApply();
    void GameOver();
    void GameWin();
    /// 1 leaves a game to continue, 0 leaves none.
    void MainMenuExit(int saveGame);
    /// 0 reveals the picture, 1 blacks it out; 2 and 3 take a life after 3 s and 4 s.
    void ScreenFade(int state);
    /// 1 pulses, 0 fades.
    void ScreenBlood(int state);
    /// Takes a life after `killTime` seconds; the player then respawns, or the game is over.
    Routine WaitKillAnim(float killTime);

private:
    void onStart() override;
    void onUpdate() override;

    void applySettings();
    void AmbientChange();
    Routine WaitFadeAnim(std::string name);
    Routine WaitRestart();

    bool pause = false;
};

}  // namespace blorvik
