#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class AudioSource;
class CoinsManager;
class Image;
class Text;

/// Present once the rating panel has been shown in a level.
inline const Setting<int> kInGameRating{"ingamerating", 0};

/// The hub of an escape scene: the intro, the timed breaks, pause and fail, and the ways to the scenes around it.
class GameManger : public Component {
public:
    static inline Ref<GameManger> instance;
    static constexpr float kCutsceneSeconds = 33;

    bool isPunishment = false;
    Ref<AudioSource> au_gamemanager;
    std::vector<Sound> Audios;  ///< The boy's lines: 0 opens the level, 2 tells who has the key.

    Ref<Node> player;
    Ref<Node> Player_Controller;  ///< The on-screen play controls.
    Ref<Node> startCutscene;      ///< Carries a Timeline.
    Ref<Node> Father;
    Ref<Node> Pause_Panel, Fail_Panel, Ad_Break, RateusPannel;
    Ref<Node> TimedPanel1, TimedPanel2, TimedPanel3;
    Ref<Node> DoorunlockImage;
    Ref<Node> onscreeneffect;  ///< A shower of coins.
    Ref<Text> coinsText, questcoinstext, adbreakTimer, punishmentcounterText;
    Ref<Image> punishmentslider;

    // Kept here for the doors and the toys.
    Ref<Node> getbuttonVideo;
    Sound findkey;
    Ref<AudioSource> ingameRandomsounds;
    Ref<Node> RoboticCleaner, PunchingBagPannel, LaserLightPannel;

    void On_Skip_FirstCutscene();
    void MOMhasKey();

    void OnPause();
    void OnResume();
    void OnFail();
    void OnSkip_Punishment();
    void OnRestart();
    void OnHome();

    void WatchAdChoice();
    void TimedPanel2_Cross();
    void TimedPanel3_Cross();
    void AdBreakTimer();

    void InterstialAd();
    void ShowCoins();
    void OnScreenCoinsEffect();
    void UnlockDoorImage();

    /// Shows a panel in place of the controls, and keeps the game stopped for as long as it is up.
    void pauseBehind(Node& panel);
    void resumeFrom(Node& panel);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void beginLevel();
    void After_Startcutscene();
    void openPlay();
    void play_First_audio();
    void FatherActive();

    void countPlayTime();
    void crossOut(Node& panel);
    void payForBreak();
    Routine adbreakcorotune();
    void leaveFor(int scenesBack);

    void onscreencoinsfalls();
    void offunlcokdoorimage();

    Ref<CoinsManager> coinsmanager;
    Ref<Node> pausedBy_;    ///< The panel that stopped the game.
    float currentTime = 0;  ///< Seconds of play since the last timed panel, pause or fail.
};

}  // namespace blorvik
