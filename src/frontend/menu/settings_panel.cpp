/*
 * Runs the settings pop-up and opens Android's share sheet. A click on a sound, music or vibration
 * button goes through store(), which writes the setting, flushes it and redraws the button pairs
 * from the store; sound and music then also change the live volume. The slider takes a shorter
 * path: its value is stored and passed straight to the player's controller.
 */
#include "frontend/menu/settings_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "frontend/panels.h"
#include "platform/app_config.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "services/ads/placements.h"
#include "services/scene_indices.h"
#include "steal/audio_manager.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"

namespace blorvik {
namespace {

// Only 1 counts as on: it hides `turnOn` and shows `turnOff`, and any other stored number does the
// reverse.
void showPair(const Setting<int>& setting, Button* turnOn, Button* turnOff) {
    const bool on = setting.get() == 1;
    setShown(turnOn, !on);
    setShown(turnOff, on);
}

// With no player, or a player without this controller, nothing happens and the value waits in the
// store for a later call.
void applySensitivity() {
    if (!MainPlayerRef::Instance) return;
    if (auto* controller = MainPlayerRef::Instance->node().get<ThirdPersonController>()) {
        controller->mousesentitivy = storedSensitivity() * ThirdPersonController::kLookFactorPerSensitivity;
    }
}

}  // namespace

void SettingPannel::onEnable() {
    UpdateButtonStates();
    showMediumRectangle();
    if (sensitivty) sensitivty->setValue(kSensitivity.exists() ? storedSensitivity() : 0);
    applySensitivity();
}

void SettingPannel::onStart() {
    bindClick(SoundsOnButton, this, &SettingPannel::OnSoundsOnClick);
    bindClick(SoundOffButton, this, &SettingPannel::OnSoundsOffClick);
    bindClick(MusicOnButton, this, &SettingPannel::OnMusicOnClick);
    bindClick(MusicOffButton, this, &SettingPannel::OnMusicOffClick);
    if (sensitivty) sensitivty->onChanged.add(this, &SettingPannel::changeSensitivity);
}

void SettingPannel::UpdateButtonStates() {
    showPair(kSoundsEnabled, SoundsOnButton, SoundOffButton);
    showPair(kMusicEnabled, MusicOnButton, MusicOffButton);
    showPair(kVibrationEnabled, vibrationOnButton, vibrationOffButton);
}

// The write must come before UpdateButtonStates, which reads the store again and knows nothing of
// `on`.
void SettingPannel::store(const Setting<int>& setting, bool on) {
    playButtonSound();
    setting.set(on ? 1 : 0);
    settings().flush();
    UpdateButtonStates();
}

void SettingPannel::switchSounds(bool on) {
    store(kSoundsEnabled, on);
    AudioManager::Instance->sfxSource->volume = on ? 1 : 0;
}

// Off mutes the source instead of stopping it, and on brings it back to 0.3, not to full volume.
void SettingPannel::switchMusic(bool on) {
    constexpr float kMusicVolume = 0.3F;
    store(kMusicEnabled, on);
    AudioManager::Instance->musicSource->volume = on ? kMusicVolume : 0;
}

void SettingPannel::OnVibrationOnClick() {
    store(kVibrationEnabled, true);
    // Follows the write, so the setting is already on when the device is asked to vibrate.
    device().vibrate();
}

void SettingPannel::OnVibrationOffClick() {
    store(kVibrationEnabled, false);
}

void SettingPannel::changeSensitivity(float value) {
    // Not flushed here, unlike the switches; one drag of the slider can send many values in a row.
    kSensitivity.set(value);
    applySensitivity();
}

void SettingPannel::OnCloaseClick() {
    playButtonSound();
    hideMediumRectangles();
    node().setActive(false);
}

void SettingPannel::Backtomainmenu() {
    showInterstitial();
    hideMediumRectangles();
    loadSceneInBackground(kStartupScene);
}

// Wraps a plain-text send intent in a chooser and starts it from the current activity. The chooser
// finds its apps by the intent's action and type, so both are set before it is made. A JavaError
// from any step ends in the log and goes no further.
void ShareGame::ShareGameButton() {
    constexpr std::string_view kIntent = "android.content.Intent";
    const std::string invitation =
        "Check out This Remarkable and Interesting Game. I played it and Enjoyed it. You have to try this now...\n" +
        appConfig().links.storePage;
    try {
        JavaBridge& java = device().java();
        const JavaRef intent = java.create(kIntent);
        intent->call("setAction", {java.staticField(kIntent, "ACTION_SEND")});
        intent->call("putExtra", {java.staticField(kIntent, "EXTRA_TEXT"), invitation});
        intent->call("setType", {"text/plain"});
        const JavaValue activity = java.currentActivity();
        const JavaValue chooser = java.callStatic(kIntent, "createChooser", {intent, "Share Game With Friends..."});
        activity.object()->call("startActivity", {chooser});
    } catch (const JavaError& error) {
        logWarning("Could not share the game: {}", error.what());
    }
}

}  // namespace blorvik
