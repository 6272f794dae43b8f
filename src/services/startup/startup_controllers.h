#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

/// Not 0 once the player has accepted the consent panel. Each controller keeps its own.
inline const Setting<int> kConsentCheck{"Consent_Check", 0};
inline const Setting<int> kConsentAd{"ConsentAd", 0};
inline const Setting<std::string> kGameId{"GameId"};

/// Runs the start-up scene: consent, the splash, an app-open ad, and then the next scene.
class Splash_Script : public Component {
public:
    Ref<Node> Consent_Panel;
    Ref<Node> Splash_Screen;

    void Consent_Panel_True();
    /// Also what accepting the consent panel does.
    void Splash();
    void ShowAppOpen();
    void LoadNextScene();
    void Privacy_Policy();

private:
    void onStart() override;
};

/// The other way to run the start-up scene: consent, the splash, and the menu loaded in the background, with no ad.
class AdsConsentFirstController : public Component {
public:
    Ref<Node> userSplash;
    Ref<Node> consentadPanel;

    void LoadConsent();
    void UserSplashScreen();
    void Okbutton();
    void MainMenu();
    Routine GoToMainMenu();
    void PrivacyOpen();
    void MoreGamesOpen();

private:
    void onStart() override;
};

/// Records which game this is.
class GameId : public Component {
public:
    std::string gameid;

private:
    void onCreate() override;
};

}  // namespace blorvik
