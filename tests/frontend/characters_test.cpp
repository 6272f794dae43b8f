/*
 * Works the character, item and skin screens by touch and checks what buying, winning by ad,
 * previewing and leaving do to the balances and the stored choices. Characters and items are paid
 * for from the wallet's money, skins from the "coins" setting. Restarting, killing or quitting the
 * game separates what was stored from what was held in memory. The test of coin sums skips the
 * menu and builds its own CoinsManager.
 */
#include <climits>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "frontend/characters/carousel.h"
#include "frontend/characters/customisation.h"
#include "frontend/characters/item_set.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/coins.h"
#include "frontend/menu_fixture.h"
#include "steal/grants.h"

namespace blorvik {
namespace {

class Characters : public MenuFixture {
protected:
    // Starts the menu scene, so a test stores what the screen is to read, such as a CurrentStuff
    // of 99, before the call.
    void openCustomisation() {
        openMenu();
        press({"Play", "PlaySteal", "Customise"});
    }

    /// Whether the shown button is drawn grey.
    bool looksGrey(std::string_view path) {
        // The grey state is kept in the placed frame, so the layout must be made anew after a
        // change of balance. A button that is not placed gives false.
        game.step();
        ui().arrange();
        const Ui::Placed* placed = ui().find(game.node(path));
        return placed && placed->frame.greyed;
    }

    /// The index of the item that the model on the screen wears.
    int worn() {
        // Takes the first item whose object is active, and kNoItem when none is. The index matches
        // the number in the "Item n" buttons.
        const std::vector<Itemd>& items = game.the<CharacterStuffHandler>().Stuff;
        const auto shown = std::ranges::find_if(items, [](const Itemd& entry) { return entry.item->isActive(); });
        return shown == items.end() ? kNoItem : static_cast<int>(shown - items.begin());
    }
};

TEST_F(Characters, ACharacterCostsExactlyItsPriceAndStaysOwned) {
    openMenu();
    press({"Play", "PlaySteal"});
    EXPECT_FALSE(game.canTap("Previous"));
    const auto price = static_cast<float>(game.the<CharacterSelectionPannel>().characters[1].price);

    // One short of the price must be refused with the balance untouched; the exact price must then
    // go through and leave zero.
    wallet().SetMoney(price - 1);
    press({"Following", "Buy"});
    EXPECT_TRUE(game.visible("NotEnoughCash"));
    EXPECT_EQ(wallet().currentMoney, price - 1);
    wallet().SetMoney(price);
    press({"ToShop", "Close", "Buy"});
    EXPECT_EQ(wallet().currentMoney, 0);

    // Ownership is read again from storage: Next can be tapped on the character without another
    // purchase.
    game.restart();
    openMenu();
    press({"Play", "PlaySteal", "Following"});
    EXPECT_TRUE(game.canTap("Next"));
}

TEST_F(Characters, LeavingOnALockedCharacterKeepsTheLastOwnedOne) {
    openMenu();
    // Following twice leads from character 0 to 2, which the ad then opens. The next one, 3, is
    // still locked, and its index is stored while it is looked at, so Back has to put 2 in its
    // place.
    press({"Play", "PlaySteal", "Following", "Following"});
    watchAdFor("Free");
    press({"Following"});
    EXPECT_EQ(stored("CurrentCharacterIndex"), 3);
    EXPECT_FALSE(game.canTap("Next"));
    press({"Back"});
    EXPECT_EQ(stored("CurrentCharacterIndex"), 2);
}

TEST_F(Characters, LeavingTheAppOnALockedCharacterDoesNotHandItOver) {
    for (const bool killedInBackground : {false, true}) {
        SCOPED_TRACE(killedInBackground);
        openMenu();
        press({"Play", "PlaySteal", "Following"});
        // A kill gives no later chance to save, so the loss of focus must already have put the
        // index back to 0. A quit has to do the same on its way out.
        if (killedInBackground) {
            game.setFocus(false);
            game.kill();
        } else {
            game.quit();
        }
        game.launch();
        EXPECT_EQ(stored("CurrentCharacterIndex"), 0);
    }
}

TEST_F(Characters, ALockedItemIsOnlyAPreview) {
    openCustomisation();
    press({"Item 3"});
    // The model wears the item though the stored choice does not change, which is why the next
    // visit shows item 0 again.
    EXPECT_EQ(worn(), 3);
    EXPECT_FALSE(game.canTap("Next"));
    EXPECT_NE(stored("CurrentStuff"), 3);

    press({"Back", "Back", "Play", "PlaySteal", "Customise"});
    EXPECT_EQ(worn(), 0);
    EXPECT_FALSE(game.canTap("Buy"));
    EXPECT_TRUE(game.canTap("Next"));
}

TEST_F(Characters, ItemsBoughtOrWonOutlastARestartAndNextWithoutAPick) {
    openCustomisation();
    // Exactly the price of item 1, so the balance must end at zero and item 2 can come from the ad
    // alone.
    wallet().SetMoney(static_cast<float>(game.the<CharacterStuffHandler>().Stuff[1].price));
    press({"Item 1", "Buy", "Item 2"});
    EXPECT_EQ(wallet().currentMoney, 0);
    watchAdFor("Free");

    game.restart();
    openCustomisation();
    EXPECT_TRUE(game.the<CharacterStuffHandler>().Stuff[1].Unloacked);
    EXPECT_EQ(worn(), 2);
    // Nothing is picked after the restart, so Next has to store the item that the model already
    // wears.
    press({"Next"});
    EXPECT_EQ(stored("CurrentStuff"), 2);
}

TEST_F(Characters, NoItemCannotBeBoughtButCanBeWorn) {
    // 99 is no item's index and must read as kNoItem.
    settings().set("CurrentStuff", 99);
    openCustomisation();
    EXPECT_EQ(worn(), kNoItem);
    press({"Item 1", "Item -1"});
    // Called directly with no item chosen: the starting 1000 must stay whole.
    game.the<CharacterCustumizationPannel>().GetItem();
    EXPECT_EQ(wallet().currentMoney, 1000);
    press({"Next"});
    EXPECT_EQ(stored("CurrentStuff"), kNoItem);
}

TEST_F(Characters, TheItemGrantOpensEveryItemAndKeepsTheChosenOne) {
    openCustomisation();
    press({"Item 1", "Buy", "Next"});
    // The grant must not move the choice from item 1, and after the restart item 3, otherwise
    // locked, must let Next through.
    ApplyGrant(GrantKind::UnlockAllStuff);
    EXPECT_EQ(stored("CurrentStuff"), 1);

    game.restart();
    openCustomisation();
    press({"Item 3"});
    EXPECT_TRUE(game.canTap("Next"));
}

TEST_F(Characters, ABuyThatCannotBePaidForLooksItAndStillSaysWhy) {
    // Each row leads to something locked, names the balance that pays for it and the panel that
    // refuses.
    const struct {
        std::initializer_list<std::string_view> way;
        const char* balance;
        const char* refusal;
    } screens[] = {
        {{"Play", "PlaySteal", "Following"}, "money", "NotEnoughCash"},
        {{"Play", "PlaySteal", "Customise", "Item 1"}, "money", "NotEnoughCash"},
        {{"Skins", "Previous"}, "coins", "NoCoins"},
    };
    for (const auto& [way, balance, refusal] : screens) {
        SCOPED_TRACE(*std::prev(way.end()));
        game.restart();
        openMenu();
        press(way);
        const int price = std::stoi(game.textOf("Price"));
        const auto pay = [&, balance](int amount) {
            // The string_view makes this a comparison of characters; two plain char pointers would
            // be compared by address.
            if (balance == std::string_view{"money"}) {
                wallet().SetMoney(static_cast<float>(amount));
            } else {
                settings().set("coins", amount);
            }
        };

        // One below the price must grey the button yet leave it open to a tap, or the player would
        // not learn the reason. The refusal is closed again before the price is paid in and the
        // look is checked once more.
        pay(price - 1);
        EXPECT_TRUE(looksGrey("Buy"));
        press({"Buy"});
        EXPECT_TRUE(game.visible(refusal));
        press({"Close"});
        pay(price);
        EXPECT_FALSE(looksGrey("Buy"));
    }
}

TEST_F(Characters, SkinsWrapRoundAndAreBoughtWithCoins) {
    openMenu();
    auto& screen = game.the<CharacterSelection>();
    // One coin short for the third skin, to which Previous wraps round from the first. After the
    // refusal the single coin added below makes up the price, so the counter ends at 0.
    settings().set("coins", screen.price_3 - 1);
    press({"Skins", "Previous", "Buy"});
    EXPECT_EQ(screen.shirt->material, screen.shirt_3);
    EXPECT_TRUE(game.visible("NoCoins"));

    // Coming back must show the first shirt again, as the third was a preview.
    press({"Close", "Back", "Skins"});
    EXPECT_EQ(screen.shirt->material, screen.shirt_1);
    CoinsManager::instance->Add_Coins(1);
    press({"Previous", "Buy"});
    EXPECT_EQ(game.textOf("Coins"), "0");
    EXPECT_EQ(stored("selectedcharacter"), 2);

    game.run(2);
    press({"Previous", "Free"});
    game.closeAd();
    game.run(2);
    EXPECT_TRUE(game.visible("Congratulation"));
    // The congratulation is up 2 seconds after the ad is closed and gone by 2.6.
    game.run(0.6F);
    EXPECT_FALSE(game.visible("Congratulation"));
    press({"Select"});
    EXPECT_EQ(stored("selectedcharacter"), 1);
    EXPECT_TRUE(game.visible("DummyLoading"));
}

TEST_F(Characters, WhatTheShopHasJustGrantedIsNotPaidForAgain) {
    settings().set("coins", 5000);
    openCustomisation();
    press({"Item 1"});
    // Each grant arrives while Buy is still on the screen. The wallet starts at 1000, so 11000
    // means that the grants added 10000 and neither tap on Buy took anything; the coins stay at
    // 5000 likewise.
    ApplyGrant(GrantKind::RoyalPass);
    press({"Buy", "Back", "Following"});
    ApplyGrant(GrantKind::UnlockCharacters);
    press({"Buy"});
    EXPECT_EQ(wallet().currentMoney, 11000);
    EXPECT_EQ(stored("coins"), 5000);
}

TEST_F(Characters, TheSkinScreenHeedsTheSoundSwitch) {
    openMenu();
    // The switch is thrown while the skin screen is closed, so its own audio source has to take
    // the setting over when it opens.
    press({"Settings", "SoundsOff", "Close", "Skins"});
    EXPECT_TRUE(game.the<CharacterSelection>().au->mute);
    press({"Back", "Settings", "SoundsOn", "Close", "Skins"});
    EXPECT_FALSE(game.the<CharacterSelection>().au->mute);
}

TEST_F(Characters, TheBoysGreetingIsWrittenOut) {
    openMenu();
    press({"Skins", "Following"});
    const std::vector<std::string> greetings{"Hey! Pick me!", "Looking good!", "Let's get out of here!",
                                             "They will never catch me!"};
    // Any of the four lines may come up, so the check is for membership.
    EXPECT_THAT(greetings, testing::Contains(game.textOf("Subtitle/Words")));
    EXPECT_TRUE(game.visible("Subtitle"));
}

TEST_F(Characters, SkinAdsNeedANetwork) {
    openMenu();
    game.setOnline(false);
    press({"Skins", "Following", "Free", "FreeCoins"});
    EXPECT_EQ(game.toast(), "No Internet Connection!");
    // stored() gives -99 for a missing key, so 0 means that the key is there and says locked.
    EXPECT_EQ(stored("character1"), 0);
    game.setOnline(true);
    press({"FreeCoins"});
    EXPECT_EQ(stored("coins"), 1000);
}

TEST_F(Characters, CoinSumsMayGoNegativeButNeverOverflow) {
    struct Case {
        int start, added, removed, result;
    };
    // The sums stop at the ends of int: INT_MAX - 1 plus 5 stays at INT_MAX, and INT_MIN + 1 less
    // 5 at INT_MIN. Taking INT_MIN from 0 would be one more than INT_MAX, and merely negating it
    // in an int would overflow.
    const Case cases[] = {
        {5, 0, 8, -3}, {INT_MAX - 1, 5, 0, INT_MAX}, {INT_MIN + 1, 0, 5, INT_MIN}, {0, 0, INT_MIN, INT_MAX}};
    auto& coins = sceneGraph().root().addChild("Coins").add<CoinsManager>();
    for (const Case& each : cases) {
        kCoins.set(each.start);
        coins.Add_Coins(each.added);
        coins.Remove_Coins(each.removed);
        EXPECT_EQ(coins.Get_Coins(), each.result);
    }
}

}  // namespace
}  // namespace blorvik
