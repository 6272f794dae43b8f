#include "content/characters/dressed_player.h"
#include "engine/scene/scenes.h"
#include "frontend/characters/item_set.h"
#include "frontend/menu_fixture.h"

namespace blorvik {
namespace {

class FirstRun : public MenuFixture {
protected:
    /// Closes the ads on the way.
    [[nodiscard]] bool reach(std::string_view scene) {
        const auto arrived = [&] {
            game.closeAd();
            return currentSceneName() == scene;
        };
        const bool reached = game.runUntil(arrived, 15, 0.1F);
        game.waitForAds();
        return reached;
    }
};

TEST_F(FirstRun, ANewPlayerHiresAThiefDressesHerAndChoosesAWorld) {
    game.start("Startup");
    press({"Accept"});
    ASSERT_TRUE(reach("Menu"));

    watchAdFor("FreeCash");
    press({"Play", "PlaySteal", "Following", "Buy", "Customise", "Item 1", "Buy", "Next"});
    EXPECT_EQ(wallet().currentMoney, 500);
    watchAdFor("UnlockModes");
    press({"NIGHT"});
    game.closeAd();
    EXPECT_TRUE(game.visible("LoadingPanel"));
    EXPECT_THAT(game.problems(), testing::IsEmpty());

    game.restart();
    game.build("Player", [](Node& player) { addDressedPlayer(player, stored("CurrentCharacterIndex")); });
    const Itemd& bought = game.the<CharacterStuffHandler>().Stuff[1];
    EXPECT_TRUE(bought.Unloacked && bought.item->isActive());
    EXPECT_EQ(stored("SelectedMode"), 1);
}

}  // namespace
}  // namespace blorvik
