#include "engine/ui/text.h"
#include "engine/ui/ui.h"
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

/// The parent's card, wherever the window's shape puts it, leaves the crouch button and its label clear.
TEST(PunishmentView, TheParentsWordsLeaveTheCrouchButtonClearAtEveryShape) {
    Harness game;
    kRemoveAds.set(1);
    game.start("Punishment");
    game.waitForAds();
    game.run(1.5F);
    ASSERT_TRUE(game.visible("InfoNotice/Card"));
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.3F);
        std::optional<Area> card;
        const Node* label = nullptr;
        for (const Ui::Placed& placed : ui().arrange()) {
            if (const Text* text = placed.node->get<Text>(); text && text->text() == "TAP! TAP!") label = placed.node;
        }
        ASSERT_TRUE(label);
        // The label, and the button that it names.
        std::vector<Area> crouch;
        for (const Ui::Placed& placed : ui().arrange()) {
            const Area area = placed.frame.toScreen(placed.frame.area);
            if (placed.node->path().ends_with("InfoNotice/Card")) card = area;
            if (placed.node == label || placed.node == label->parent()) crouch.push_back(area);
        }
        ASSERT_TRUE(card);
        ASSERT_EQ(crouch.size(), 2U);
        for (const Area& part : crouch) {
            const Vec2 shared = card->intersect(part).size();
            EXPECT_FALSE(shared.x > 0 && shared.y > 0) << part.min.x << ", " << part.min.y;
        }
    }
}

}  // namespace
}  // namespace blorvik
