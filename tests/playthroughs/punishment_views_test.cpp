#include "escape/level/escape_hub.h"
#include "escape/punishment/punishment.h"
#include "services/ads/remove_ads.h"
#include "support/harness.h"

namespace blorvik {
namespace {

class PunishmentCaptions : public testing::TestWithParam<std::pair<int, std::string_view>> {};

TEST_P(PunishmentCaptions, TheOrdersAndTheScoldingAreWrittenAlikeAsTheParentsWords) {
    const auto [parent, speaker] = GetParam();
    Harness game;
    kParent.set(parent);
    kInGameRating.set(1);
    kRemoveAds.set(1);
    game.start("Punishment");
    game.waitForAds();
    game.run(1.5F);
    ASSERT_TRUE(game.visible("InfoNotice/Card"));
    EXPECT_EQ(game.textOf("InfoNotice/Card/Words"), "Faster, Do 20 Situps.");
    EXPECT_EQ(game.textOf("InfoNotice/Card/Speaker"), speaker);
    const Vec2 orders = game.pixelOf("InfoNotice/Card");

    // The next line that is spoken comes in the same card, in the same place, and the orders make way for it.
    ASSERT_TRUE(game.runUntil([&] { return game.visible("Subtitle"); }, 30));
    game.run(.5F);  // Once it has popped in.
    EXPECT_FALSE(game.visible("InfoNotice/Card"));
    EXPECT_EQ(game.textOf("Subtitle/Speaker"), speaker);
    EXPECT_NEAR(game.pixelOf("Subtitle").y, orders.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Parents, PunishmentCaptions,
                         testing::Values(std::pair{0, std::string_view{"MOM"}}, std::pair{1, std::string_view{"DAD"}}));

}  // namespace
}  // namespace blorvik
