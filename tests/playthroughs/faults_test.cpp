#include "engine/anim/tween.h"
#include "engine/core/lifecycle.h"
#include "engine/ui/controls.h"
#include "steal/economy.h"
#include "steal/hud/hud.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A part of a scene that was built wrong: it follows a reference that was never set, wherever it is called.
class Miswired : public Component {
public:
    Ref<Node> target;

    void follow() { target->name(); }

private:
    void onStart() override {
        callLater("Later", 1, &Miswired::follow);
        tweenProgress(*this, 0.5F, [](float) {}).onComplete(Action(this, [this] { node().require("Missing"); }));
    }
    void onUpdate() override { follow(); }
    void onQuit() override { follow(); }
};

TEST(Faults, AMiswiredPartIsLoggedOnceAndThePlayerGoesOnAndKeepsWhatSheEarned) {
    Harness game;
    StealPlay play{game};
    lifecycle().faults = FaultPolicy::Contain;
    play.start();
    game.build("Miswired", [](Node& node) { node.add<Miswired>(); });
    auto& settingsButton = game.node("Settings").require<Button>();
    settingsButton.onClick.add(Callback<>::unowned([&settingsButton] { settingsButton.node().require<Miswired>(); }));

    game.run(2);
    GameEconomy::Instance->AddMoney(250);
    const float earned = GameEconomy::Instance->currentMoney;
    ASSERT_TRUE(play.walkHome());
    game.tap("Settings");
    game.run(0.5F);
    EXPECT_TRUE(game.the<GamePlayPannel>().settingpannel->isActiveInHierarchy());

    // The update failed in every frame, and the delayed call in the same way, but the log says it once. The tween
    // belongs to no node, and says what it missed.
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("is unset, or its target is gone; in Miswired"),
                                             HasSubstr("Miswired has no node Missing"), HasSubstr("Settings")));
    game.restart("Menu");
    EXPECT_EQ(GameEconomy::Instance->currentMoney, earned);
}

}  // namespace
}  // namespace blorvik
