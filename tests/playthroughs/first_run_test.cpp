/*
 * Takes a new player from the first start through the menus and into both games, by taps and then
 * by keys alone. The fixture adds two ways to wait: `reach` for a scene and `keyTo` for the key
 * focus. Both give up after a limit and return false, so a test stops there instead of pressing on
 * in the wrong place.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "frontend/characters/item_set.h"
#include "frontend/menu_fixture.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

class FirstRun : public MenuFixture {
protected:
    /// Closes the ads on the way.
    [[nodiscard]] bool reach(std::string_view scene) {
        // Ads are closed inside the condition, at every check, because one may open at any point
        // on the way and hold up the scene.
        const auto arrived = [&] {
            game.closeAd();
            return currentSceneName() == scene;
        };
        const bool reached = game.runUntil(arrived, 15, 0.1F);
        game.waitForAds();
        return reached;
    }

    /// Presses `key` until the ring is on the button, as a player would who watches it.
    [[nodiscard]] bool keyTo(std::string_view button, Hotkey key = Hotkey::Tab) {
        // The focus is checked before each press, so a button that already has it needs none. With
        // Hotkey::None a caller asks whether the focus comes there by itself. Thirty presses bound
        // the search if it never does.
        for (int press = 0; press < 30; ++press) {
            (void)game.runUntil([&] { return game.visible(button); }, 3);
            const Control* focused = ui().keyFocus();
            if (focused && &focused->node() == &game.node(button)) return true;
            game.pressKey(key);
        }
        return false;
    }
};

TEST_F(FirstRun, ANewPlayerCollectsRewardsDressesAThiefPlaysHerAndComesBack) {
    game.start("Startup");
    press({"Accept"});
    ASSERT_TRUE(reach("Menu"));

    press({"Day 1", "Close"});
    EXPECT_EQ(wallet().currentMoney, 1100);
    press({"Spin", "SpinNow"});
    ASSERT_TRUE(game.runUntil([&] { return !game.visible("SpinWheel"); }, 15, 0.1F));
    game.step();
    // Counted from 1000, so it includes the 100 from the first day; more than 100 means that the
    // wheel paid too.
    const float winnings = wallet().currentMoney - 1000;
    EXPECT_GT(winnings, 100);

    watchAdFor("FreeCash");
    press({"Play", "PlaySteal", "Following", "Buy", "Customise", "Item 1", "Buy", "Next"});
    // The free cash and the two purchases together come to 500 less: 1000 + winnings before, 500 +
    // winnings now.
    EXPECT_EQ(wallet().currentMoney, 500 + winnings);
    watchAdFor("UnlockModes");
    press({"NIGHT"});
    game.closeAd();
    EXPECT_TRUE(game.visible("LoadingPanel"));

    ASSERT_TRUE(reach("Steal"));
    EXPECT_FALSE(game.showsMediumRectangle());
    Node& model = MainPlayerRef::Instance->GetcurrentPlayerModel();
    EXPECT_EQ(model.name(), "Zuri");
    EXPECT_TRUE(model.require<CharacterStuffHandler>().Stuff[1].item->isActiveInHierarchy());
    EXPECT_EQ(stored("SelectedMode"), 1);

    press({"Settings", "MainMenu"});
    ASSERT_TRUE(reach("Menu"));
    // The second visit brings the wheel, which now wants an ad, and not the calendar.
    EXPECT_TRUE(game.visible("ForAd"));
    press({"Close"});
    EXPECT_TRUE(game.canTap("Play"));
    EXPECT_EQ(wallet().currentMoney, 500 + winnings);
    EXPECT_THAT(game.problems(), testing::IsEmpty());
}

TEST_F(FirstRun, TheKeysAloneLeadIntoTheEscapeGame) {
    openMenu();
    game.pressKey(Hotkey::Space);
    // Waits until the button can be tapped, so that the next key is not pressed too early.
    ASSERT_TRUE(game.runUntil([&] { return game.canTap("PlayEscape"); }));
    game.pressKey(Hotkey::E);
    ASSERT_TRUE(reach("EscapeMenu"));
    game.pressKey(Hotkey::Space);
    EXPECT_TRUE(reach("House"));
}

TEST_F(FirstRun, TheKeysAloneGetAnOfferFromTheShopAndPickSomethingToWear) {
    openMenu();
    ASSERT_TRUE(keyTo("Shop"));
    game.pressKey(Hotkey::Enter);
    ASSERT_TRUE(keyTo("ALL ITEMS/Get", Hotkey::Right)) << "along the list, which scrolls to it";
    game.pressKey(Hotkey::Enter);
    ASSERT_TRUE(game.adOpens());
    game.run(3.5F);
    game.pressKey(Hotkey::Enter);  // The ad's last button, where the focus went by itself.
    EXPECT_FALSE(game.adOpens());
    EXPECT_EQ(kUnlockCharacterStuff.get(), 1);
    EXPECT_TRUE(game.visible("ALL ITEMS/Owned"));

    game.pressKey(Hotkey::Escape);
    EXPECT_TRUE(keyTo("Shop", Hotkey::None)) << "back where it was";
    game.pressKey(Hotkey::Space);
    ASSERT_TRUE(keyTo("PlaySteal", Hotkey::None));
    game.pressKey(Hotkey::Enter);
    ASSERT_TRUE(keyTo("Customise"));
    game.pressKey(Hotkey::Enter);
    ASSERT_TRUE(keyTo("Item 3"));
    game.pressKey(Hotkey::Enter);
    ASSERT_TRUE(keyTo("Next", Hotkey::Down));
    game.pressKey(Hotkey::Enter);
    EXPECT_EQ(kCurrentStuff.get(), 3);
    EXPECT_TRUE(game.runUntil([&] { return game.visible("ModePanel"); }, 5));
    EXPECT_THAT(game.problems(), testing::IsEmpty());
}

TEST_F(FirstRun, SpaceAloneLeadsIntoTheWorldLastPlayed) {
    // Both settings are stored before the menu opens, so that it starts with mode 3 already open
    // and chosen.
    kUnlockAllModes.set(1);
    kSelectedMode.set(3);
    openMenu();
    // Presses Space at every check, whatever is on screen, so each step on the way must accept it
    // and none may change the stored mode.
    const auto arrived = [&] {
        game.pressKey(Hotkey::Space);
        return currentSceneName() == "Steal";
    };
    ASSERT_TRUE(game.runUntil(arrived, 30, 0.1F));
    EXPECT_EQ(kSelectedMode.get(), 3);
}

}  // namespace
}  // namespace blorvik
