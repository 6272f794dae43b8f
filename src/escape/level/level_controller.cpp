/*
 * Runs the rounds of one escape level: places the boy and the mother, takes lives, and ends in a
 * win, a game over or the menu. Losing a life is one chain of routines that ScreenFade starts:
 * wait, fade to black, then either end the game or show the lives left and respawn both. Volume
 * and sensitivity go from the stored settings to the sliders at the start, and back when the
 * player applies them.
 */
#include "escape/level/level_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shown.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "escape/family/mother.h"
#include "escape/player/player_controller.h"

namespace blorvik {
namespace {

// Volume a second.
constexpr float kDangerRise = 0.5F;
// The danger sound swells from silence to full in 2 seconds and takes 8 to die away.
constexpr float kDangerFall = 0.125F;

constexpr float kLivesScreenSeconds = 3;

void moveTo(Node& node, const Node& spawnPoint) {
    node.setPose(spawnPoint.position(), spawnPoint.rotation());
}

}  // namespace

float escapeSensitivity() {
    // The steal mode's values go up to 1.
    const float shared = settings().getFloat("Sensitivity");
    // With nothing stored under the own key, a shared 30 is taken over, while a shared 0.8 gives
    // way to the default of 50.
    return !kEscapeSensitivity.exists() && shared > 1 ? shared : kEscapeSensitivity.get();
}

void GameControll::onStart() {
    setTimeScale(1);
    if (hideCursor) input().lockCursor(true);
    player->locked = true;
    setShown(enemy, false);
    Respawn();

    applySettings();
    volumeSlider->setValue(kVolume.get());
    sensitivitySlider->setValue(escapeSensitivity());
}

void GameControll::onUpdate() {
    AmbientChange();
    // An interstitial starts the clock again as it closes.
    if (pause && pausePanel->isActive()) setTimeScale(0);
}

void GameControll::AmbientChange() {
    const float rate = enemy->seePlayer ? kDangerRise : -kDangerFall;
    dangerAmbient->volume = clamp01(dangerAmbient->volume + rate * deltaTime());
}

void GameControll::Respawn() {
    enemy->node().setActive(true);
    player->clampByY = false;
    player->clampXaxis = {-90, 90};
    // Cleared directly, since ExitHidePlace would play the sound of leaving. A trigger exit caused
    // by the move below then finds nothing to do.
    player->hidePlace = nullptr;
    player->Hide(0);
    moveTo(player->node(), *playerSpawnPoint);
    moveTo(enemy->node(), *enemySpawnPoint);
    player->release();
    enemy->RestartEnemyStats();
    // Comes last, so that the picture returns only when both stand at their spawn points.
    ScreenFade(0);
}

void GameControll::PauseGame() {
    pause = !pause;
    pausePanel->setActive(pause);
    setTimeScale(pause ? 0 : 1);
    input().lockCursor(!pause);
}

void GameControll::ConfigureApply() {
    kVolume.set(volumeSlider->value());
    kEscapeSensitivity.set(sensitivitySlider->value());
    applySettings();
}

void GameControll::applySettings() {
    audio().setMasterVolume(kVolume.get());
    player->mouseSensetivity = escapeSensitivity();
}

void GameControll::GameOver() {
    // The start menu offers to continue only at 1, so a lost game cannot be resumed.
    kHasSaveGame.set(0);
    gameControllPanel->setActive(false);
    gameOverPanel->setActive(true);
}

void GameControll::GameWin() {
    gameControllPanel->setActive(false);
    gameWinPanel->setActive(true);
    player->node().setActive(false);
    enemy->node().setActive(false);
    enemy->seePlayer = false;  // Or the danger would sound on under the panel.
    kHasSaveGame.set(0);
}

void GameControll::MainMenuExit(int saveGame) {
    if (saveGame != 0 && saveGame != 1) return;
    kHasSaveGame.set(saveGame);
    // Must be stored before the load, because the loading scene reads the name as it is created.
    kSceneName.set("MainMenu");
    loadScene("LoadScene");
}

void GameControll::ScreenFade(int state) {
    if (state == 0) fadeScreen->play(fadeOutAnimName);
    if (state == 1) fadeScreen->play(fadeInAnimName);
    if (state == 2) startRoutine(WaitKillAnim(3));
    if (state == 3) startRoutine(WaitKillAnim(4));
}

void GameControll::ScreenBlood(int state) {
    if (state == 1) bloodScreen->play(bloodPulsingAnimName);
    if (state == 0) bloodScreen->play(bloodFadeAnimName);
}

Routine GameControll::WaitKillAnim(float killTime) {
    co_await seconds(killTime);
    ScreenFade(1);
    co_await WaitFadeAnim(fadeInAnimName);
}

Routine GameControll::WaitFadeAnim(std::string name) {
    co_await seconds(fadeScreen->length(name));
    // With 3 lives, the first catch leaves 2 and the second 1; the third finds 1 and ends the
    // game, so the screen of lives never shows 0.
    if (lifeCount <= 1) {
        GameOver();
        co_return;
    }
    --lifeCount;
    lifesCountScreen->node().setActive(true);
    lifesCountScreen->play("LifesCount");
    lifesCountScreen->node().child(0).require<Text>().format("{}", lifeCount);
    co_await WaitRestart();
}

Routine GameControll::WaitRestart() {
    co_await seconds(kLivesScreenSeconds);
    lifesCountScreen->node().setActive(false);
    Respawn();
}

}  // namespace blorvik
