/*
 * Offers two ways through the start-up scene, each gated by its own stored consent flag: without
 * it a panel waits for the player, with it the splash starts at once. The splash runs on fixed
 * delays, not on loading progress. One controller asks for an app-open ad after 8 seconds and
 * moves on 1 second later; the other starts loading the menu after 7.
 */
#include "services/startup/startup_controllers.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/device/device.h"
#include "services/ads/ads_manager.h"
#include "services/scene_indices.h"

namespace blorvik {
namespace {

constexpr float kSecondsBeforeAppOpen = 8;
constexpr float kSecondsAfterAppOpen = 1;
constexpr float kSecondsBeforeMenu = 7;

}  // namespace

void Splash_Script::onStart() {
    if (kConsentCheck.get() != 0) {
        Splash();
    } else {
        Consent_Panel_True();
    }
}

void Splash_Script::Consent_Panel_True() {
    Consent_Panel->setActive(true);
    Splash_Screen->setActive(false);
}

void Splash_Script::Splash() {
    Consent_Panel->setActive(false);
    Splash_Screen->setActive(true);
    // Also stored again when the flag was already set, since both ways into the splash share this
    // method.
    kConsentCheck.set(1);
    callLater("ShowAppOpen", kSecondsBeforeAppOpen, &Splash_Script::ShowAppOpen);
}

void Splash_Script::ShowAppOpen() {
    // With no ads manager the ad is skipped, but the next scene still follows.
    if (Ads_Manager* mediation = Ads_Manager::instance) mediation->ShowAppOpen();
    callLater("LoadNextScene", kSecondsAfterAppOpen, &Splash_Script::LoadNextScene);
}

void Splash_Script::LoadNextScene() {
    // Goes by catalogue order: from kStartupScene, 0, this gives 1, the menu.
    loadScene(currentSceneIndex() + 1);
    // Drops any other call still waiting under this name.
    cancelCalls("LoadNextScene");
}

void Splash_Script::Privacy_Policy() {
    device().openLink(appConfig().links.privacyPolicy);
}

void AdsConsentFirstController::onStart() {
    setTimeScale(1);
    if (kConsentAd.get() != 0) {
        UserSplashScreen();
    } else {
        LoadConsent();
    }
}

void AdsConsentFirstController::LoadConsent() {
    userSplash->setActive(false);
    consentadPanel->setActive(true);
}

void AdsConsentFirstController::UserSplashScreen() {
    userSplash->setActive(true);
    consentadPanel->setActive(false);
    callLater("MainMenu", kSecondsBeforeMenu, &AdsConsentFirstController::MainMenu);
}

void AdsConsentFirstController::Okbutton() {
    // Stored before the splash, so the next start skips the panel.
    kConsentAd.set(1);
    UserSplashScreen();
}

void AdsConsentFirstController::MainMenu() {
    startRoutine(GoToMainMenu());
}

Routine AdsConsentFirstController::GoToMainMenu() {
    // A null load ends the routine at once; otherwise it looks again each frame until the load is
    // done.
    const Ref<SceneLoad> load = loadSceneInBackground(kMenuScene);
    while (load && !load->isDone()) co_await nextFrame();
}

void AdsConsentFirstController::PrivacyOpen() {
    device().openLink(appConfig().links.privacyPolicy);
}

void AdsConsentFirstController::MoreGamesOpen() {
    device().openLink(appConfig().links.developerPage);
}

void GameId::onCreate() {
    logInfo("{}", gameid);
    kGameId.set(gameid);
}

}  // namespace blorvik
