/*
 * Applies each kind of grant in the menu and in the steal scene and compares everything it changed
 * with a table row. What shows in the scene is checked while the game runs; flags, money, speed
 * and items are read after a restart, so that they must have been stored. Since whole sets are
 * compared, a grant that does too much fails like one that does too little. Lucky boxes have a
 * further test for choices that must give nothing.
 */
#include "steal/grants.h"

#include <set>

#include "engine/render/mesh_renderer.h"
#include "frontend/characters/item_set.h"
#include "steal/base/golden_base.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

using Keys = std::set<std::string>;

// The flags that are looked at after each grant. A flag that is missing here would be set
// unnoticed.
const Keys kFlags{"RemoveAds",     "UnlockAllModes",      "buy_all_character", "InApp_Characters",
                  "InApp_Weapons", "unlockeverything",    "GoldenBased",       "MultiBaseUnlocked",
                  "RoyalPass",     "UnlockCharacterStuff"};

// The defaults describe a grant without any effect, so a row names just what differs. Money is
// what comes on top of the starting 1000, while speed is the final value.
struct Grant {
    GrantKind kind;
    Keys flags{};
    float money = 0;
    float speed = 5;
    bool unlocksItems = false;
    /// What it has done to the steal scene; null for nothing.
    bool (*showsInPlay)(Harness&) = nullptr;
};

// Slot 0 is empty when the scene starts, so an occupant must have come from the grant.
bool gainedCreature(Harness& game) {
    return StealPlay{game}.inSlot(0) != nullptr;
}

bool isGolden(Harness& /*h*/) {
    return playerBase()->BasesParts.front()->node().getInChildren<MeshRenderer>()->material.metal == 1;
}

// The storey brings the galaxy's light and dust but does not replace the daylight, so all four
// must be visible.
bool hasStoreyUnderStars(Harness& game) {
    return game.visible("UpperStorey") && game.visible("GalaxyLight") && game.visible("Stardust") &&
           game.visible("Daylight");
}

bool hidesCountdown(Harness& game) {
    return !game.visible("AdTimer");
}

bool isFaster(Harness& game) {
    return game.the<ThirdPersonController>().MoveSpeed == 20;
}

// The numbers are written out, which also pins the value of each kind. The last two rows, 15 and
// -1, must change nothing.
const Grant kGrants[]{
    {.kind = GrantKind{0}, .flags = {"RemoveAds"}, .showsInPlay = hidesCountdown},
    {.kind = GrantKind{1}, .flags = {"InApp_Weapons"}},
    {.kind = GrantKind{2}, .flags = {"UnlockAllModes"}},
    {.kind = GrantKind{3}, .flags = {"buy_all_character"}},
    {.kind = GrantKind{4},
     .flags = {"RemoveAds", "unlockeverything", "InApp_Characters", "InApp_Weapons", "buy_all_character"},
     .showsInPlay = hidesCountdown},
    {.kind = GrantKind{5}, .money = 10'000},
    {.kind = GrantKind{6}, .money = 50'000},
    {.kind = GrantKind{7}, .money = 100'000},
    {.kind = GrantKind{8}, .flags = {"GoldenBased"}, .showsInPlay = isGolden},
    {.kind = GrantKind{9}, .showsInPlay = gainedCreature},
    {.kind = GrantKind{10},
     .flags = {"RoyalPass", "RemoveAds"},
     .money = 10'000,
     .unlocksItems = true,
     .showsInPlay = hidesCountdown},
    {.kind = GrantKind{11}, .flags = {"UnlockCharacterStuff"}, .unlocksItems = true},
    {.kind = GrantKind{12}, .flags = {"MultiBaseUnlocked"}, .showsInPlay = hasStoreyUnderStars},
    {.kind = GrantKind{13}, .showsInPlay = gainedCreature},
    {.kind = GrantKind{14}, .speed = 20, .showsInPlay = isFaster},
    {.kind = GrantKind{15}},
    {.kind = GrantKind{-1}},
};

class Grants : public testing::TestWithParam<std::tuple<std::string, Grant>> {};

TEST_P(Grants, HaveTheirEffectAndStoreTheirOwnFlagsAlone) {
    const auto& [scene, grant] = GetParam();
    const bool inPlay = scene == "Steal";
    Harness game;
    game.start(scene);
    game.waitForAds();
    // The box, the speed and the pending creature are prepared for every row, so a grant that
    // wrongly used one of them would show.
    kSelectedLuckyBoxIndex.set(1);
    // 5 + 16 = 21 would pass the limit of 20, where the speed has to stop.
    PlayerPrefManager::Instance->playerspeedBtnHOlderlValue = 16;  // More than the limit leaves room for.
    if (inPlay) {
        game.node("Rivals").setActive(false);
        PlayerPrefManager::Instance->SelectPendingCharacter(
            *game.node("GrantCreature").getInChildren<BlorvikCharacter>());
    }

    ApplyGrant(grant.kind);
    game.run(8, 0.1F);
    // All five checks run for each row, and just the row's own may hold. In the menu they are not
    // called at all, because `&&` stops before them.
    for (auto check : {gainedCreature, isGolden, hasStoreyUnderStars, hidesCountdown, isFaster}) {
        EXPECT_EQ(inPlay && check(game), inPlay && check == grant.showsInPlay);
    }
    const CharacterStuffHandler& items = game.the<CharacterStuffHandler>();
    // Copied before the restart, which ends the scene that the handler belongs to. The last item
    // stands for the whole set.
    const std::string lastItem = items.GetItemUnlockKey(static_cast<int>(items.Stuff.size()) - 1);

    game.restart();
    Keys stored;
    for (const std::string& flag : kFlags) {
        if (settings().getInt(flag) == 1) stored.insert(flag);
    }
    EXPECT_EQ(stored, grant.flags);
    EXPECT_EQ(GameEconomy::MONEY_KEY.get(), 1000 + grant.money);
    EXPECT_EQ(kPlayerSpeed.get(), grant.speed);
    EXPECT_EQ(settings().getInt(lastItem) == 1, grant.unlocksItems);
    EXPECT_THAT(game.problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Grants,
                         testing::Combine(testing::Values("Menu", "Steal"), testing::ValuesIn(kGrants)),
                         [](const auto& row) {
                             // Gives names such as Menu0 or Steal3. The scene changes slowest, so
                             // the remainder is the row in the table: with 17 rows, index 20 is
                             // row 3 in the steal scene. The row is used rather than the kind
                             // because -1 would not make a valid test name.
                             return fmt::format("{}{}", std::get<0>(row.param), row.index % std::size(kGrants));
                         });

TEST(MegaPackGrant, RemovesTheAds) {
    Harness game;
    game.start("Menu");
    PlayerPrefManager::Instance->MegaPack();
    game.restart();
    EXPECT_EQ(settings().getInt("RemoveAds"), 1);
}

TEST(LuckyBoxGrant, NeedsABoxThatIsThereAndStillShut) {
    Harness game;
    StealPlay play{game};
    play.start();
    const auto open = [&](int index) {
        MainPlayerRef::Instance->SelectedLuckyBoxIndex = index;
        ApplyGrant(GrantKind::LuckyBox);
        game.run(2.5F, 0.1F);
    };
    // Neither index has a box, so nothing may be given, and the game must go on.
    for (int index : {-1, 2}) open(index);
    EXPECT_FALSE(play.inSlot(0));

    kSelectedLuckyBoxIndex.set(1);
    // The second call finds the box already open and must not give another creature, so slot 1
    // stays empty.
    open(0);
    open(0);
    EXPECT_TRUE(game.visible("LuckyBox 1/Present")) << "the hub's choice comes before the stored one";
    EXPECT_TRUE(play.inSlot(0));
    EXPECT_FALSE(play.inSlot(1));
}

}  // namespace
}  // namespace blorvik
