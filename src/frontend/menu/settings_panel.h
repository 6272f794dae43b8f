#pragma once

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Button;
class Slider;

inline const Setting<int> kVibrationEnabled{"VibrationEnabled", 1};

/// The settings pop-up of the menu and of the steal mode. It keeps no state: every opening reads the store.
class SettingPannel : public Component {
public:
    // Of each pair, only the button that leads to the other state is shown.
    Ref<Button> SoundsOnButton;
    Ref<Button> SoundOffButton;
    Ref<Button> MusicOnButton;
    Ref<Button> MusicOffButton;
    Ref<Button> vibrationOnButton;
    Ref<Button> vibrationOffButton;
    Ref<Slider> sensitivty;

    void OnSoundsOnClick() { switchSounds(true); }
    void OnSoundsOffClick() { switchSounds(false); }
    void OnMusicOnClick() { switchMusic(true); }
    void OnMusicOffClick() { switchMusic(false); }
    void OnVibrationOnClick();
    void OnVibrationOffClick();
    void OnCloaseClick();
    /// Goes by way of the start-up scene.
    void Backtomainmenu();
    void UpdateButtonStates();

private:
    void onEnable() override;
    void onStart() override;
    void switchSounds(bool on);
    void switchMusic(bool on);
    void store(const Setting<int>& setting, bool on);
    void changeSensitivity(float value);
};

/// Opens the phone's share sheet with an invitation to the game.
class ShareGame : public Component {
public:
    void ShareGameButton();
};

/// Marks the root of the menu's interface.
class uGUITools : public Component {};

}  // namespace blorvik
