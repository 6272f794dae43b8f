/*
 * Serves the escape mode's front page and its rating panel. The page shows one panel at a time
 * through open, which hides the others first, and leads on to the next scene or to a link. The
 * rating panel works in the menu and in a level; which of the two static instances it finds
 * decides where Back leads.
 */
#include "escape/menus/escape_menu.h"

#include "engine/core/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shown.h"
#include "engine/ui/text.h"
#include "escape/level/escape_hub.h"
#include "escape/quests/quest_manager.h"
#include "escape/save/level_save.h"
#include "frontend/coins.h"
#include "platform/app_config.h"
#include "platform/device/device.h"
#include "services/ads/placements.h"

namespace blorvik {
namespace {

constexpr int kLeastStarsForStore = 4;

}  // namespace

void Mainmenu::onCreate() {
    if (!instance) instance = this;
}

void Mainmenu::showcoin() {
    coinText->format("{}", CoinsManager::instance->Get_Coins());
}

void Mainmenu::FallsAllPanels() {
    for (const auto& panel : {mainmenuPanel, exitPanel, rateusPanel, moreappsPanel, modePanel, characterPanel}) {
        setShown(panel, false);
    }
}

void Mainmenu::open(Node& panel) {
    FallsAllPanels();
    panel.setActive(true);
}

void Mainmenu::Yes_Exit() {
    requestQuit();
}

void Mainmenu::Play() {
    // Zero asks for a new game; the start menu stores 1 under the same setting to continue one.
    kLoadGame.set(0);
    loadingPanel->setActive(true);
    loadScene(currentSceneIndex() + 1);
}

void Mainmenu::AddCoins_AD() {
    if (!tradeInterstitial()) return;
    CoinsManager::instance->Add_Coins(kAdCoins);
    showcoin();
}

void Mainmenu::Character_Selections() {
    open(*characterPanel);
    showInterstitial();
}

void Mainmenu::MoreGames() {
    device().openLink(appConfig().links.developerPage);
}

void Mainmenu::openOtherGame(int index) {
    device().openLink(appConfig().links.otherGames.at(index));
}

void RateUs::onStart() {
    GiveRating(kRating.get());
    mainmenu = Mainmenu::instance;
    gamemanager = GameManger::instance;
}

void RateUs::GiveRating(int given) {
    // A rating of 3 lights the first three stars, puts out the rest and shows the button. With 0,
    // as before any rating, stars and button stay as they were.
    if (given > 0) {
        for (int index = 0; index < std::ssize(stars); ++index) {
            const bool lit = index < given;
            stars[index]->child(0).setActive(lit);
            if (lit) stars[index]->setActive(true);
        }
        VisitBtn->setActive(true);
    }
    rating = given;
    kRating.set(given);
}

void RateUs::Visit() {
    // Three stars or fewer only close the panel. With more, the link needs a connection: offline,
    // the press does nothing and the panel stays.
    if (rating < kLeastStarsForStore) {
        Back();
    } else if (device().isOnline()) {
        device().openLink(appConfig().links.developerPage);
        if (gamemanager) returnToLevel();
    }
}

void RateUs::Back() {
    if (mainmenu) {
        mainmenu->No_Exit();
    } else if (gamemanager) {
        returnToLevel();
    }
}

// The hub had hidden the controls for this panel, so both are swapped back. The clock was not
// stopped and needs no restart.
void RateUs::returnToLevel() {
    gamemanager->RateusPannel->setActive(false);
    gamemanager->Player_Controller->setActive(true);
    showInfo("Thanks! For Rating Us.");
}

}  // namespace blorvik
