#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "support/harness.h"

namespace blorvik {
namespace {

Area areaOf(const Node& node) {
    return node.require<Widget>().screenArea().value();
}

Area middleOf(const Node& node) {
    const Area area = areaOf(node);
    return {area.at(Vec2(0.25F)), area.at(Vec2(0.75F))};
}

/// The part of an area of the screen that differs plainly between two pictures. A second coat of paint changes only a
/// few pixels of the soft edges.
float changedPart(const Screenshot& before, const Screenshot& after, const Area& area) {
    constexpr int kPlainly = 64;  // Of 255, in any channel.
    const glm::ivec2 from = ui().toWindow({area.min.x, area.max.y});
    const glm::ivec2 to = ui().toWindow({area.max.x, area.min.y});
    int changed = 0;
    int all = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Rgba8 a = before.at(x, y);
            const Rgba8 b = after.at(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (most > kPlainly) ++changed;
            ++all;
        }
    }
    return static_cast<float>(changed) / static_cast<float>(std::max(all, 1));
}

/// A round button, close under another, with a key cap and an ad's mark beyond its edge, and a coin that reaches past
/// it under its icon and label.
TEST(FocusRing, PassesBeneathWhatAButtonWearsBeyondItsEdgeAndNarrowsToMissANeighbour) {
    Harness game;
    Button* jump = nullptr;
    game.build("Hud", [&jump](Node& root) {
        root.add<Canvas>();
        jump = &addRoundButton(root, "Jump", centered(Vec2{136}),
                               {.text = "JUMP", .icon = "jump", .color = theme::kBlue, .key = Hotkey::Space});
        addKeyCap(*jump, "Space");
        addIcon(jump->node(), "ad", pinned(anchor::kTopRight, {10, 10}, Vec2{38}));
        addIcon(jump->node(), "coin", centered(Vec2{170})).node().setSiblingIndex(0);
        addWidget(root, "Beside", centered({8, 40}, {-82, 0}));  // Where only the ring lies.
        addRoundButton(root, "Swing", centered(Vec2{112}, {0, 68 + 19 + 56}), {.icon = "swing"});
    });
    game.build("Focus", [](Node& root) { addFocusRing(root, 100); });
    game.capture();  // The key caps show from the frame after the screen is arranged.
    game.step();
    const Screenshot bare = game.capture();
    game.pressKey(Hotkey::Tab);
    game.run(0.5F);
    ASSERT_EQ(ui().keyFocus(), jump);
    const Screenshot ringed = game.capture();

    for (const char* part : {"Jump/KeyCap", "Jump/ad", "Jump/jump", "Jump/Label"}) {
        EXPECT_LT(changedPart(bare, ringed, middleOf(game.node(part))), 0.02F) << part;
    }
    const Area swing = areaOf(game.node("Swing"));
    const Area swingsFoot{{swing.center().x - 20, swing.min.y}, {swing.center().x + 20, swing.min.y + 6}};
    EXPECT_LT(changedPart(bare, ringed, swingsFoot), 0.02F);
    EXPECT_GT(changedPart(bare, ringed, middleOf(game.node("Beside"))), 0.5F) << "the ring is there";
}

}  // namespace
}  // namespace blorvik
