#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "support/harness.h"

namespace blorvik {
namespace {

/// The pixels of the middle of a shown widget that differ plainly between two pictures.
int changedPixels(const Screenshot& before, const Screenshot& after, const Node& node) {
    constexpr int kPlainly = 64;  // Of 255, in any channel: more than a second coat of a soft edge makes.
    const Area area = node.require<Widget>().screenArea().value();
    const Vec2 corner = ui().toWindow({area.min.x, area.max.y});
    const Vec2 size = area.size() * ui().pixelsPerUnit();
    int changed = 0;
    for (int y = static_cast<int>(corner.y + size.y / 4); y < static_cast<int>(corner.y + size.y * 3 / 4); ++y) {
        for (int x = static_cast<int>(corner.x + size.x / 4); x < static_cast<int>(corner.x + size.x * 3 / 4); ++x) {
            const Rgba8 a = before.at(x, y);
            const Rgba8 b = after.at(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (most > kPlainly) ++changed;
        }
    }
    return changed;
}

TEST(FocusRing, PassesBeneathWhatAButtonWearsBeyondItsEdge) {
    Harness game;
    Button* jump = nullptr;
    game.build("Hud", [&jump](Node& root) {
        root.add<Canvas>();
        jump = &addRoundButton(root, "Jump", centered(Vec2{136}),
                               {.text = "JUMP", .icon = "jump", .color = theme::kBlue, .key = Hotkey::Space});
        addKeyCap(*jump, "Space");
        addIcon(jump->node(), "ad", pinned(anchor::kTopRight, {10, 10}, Vec2{38}));
        addWidget(root, "Beside", centered({8, 40}, {-82, 0}));  // Where only the ring lies.
    });
    game.build("Focus", [](Node& root) { addFocusRing(root, 100); });
    game.capture();  // The key caps show from the frame after the screen is arranged.
    game.step();
    const Screenshot bare = game.capture();
    game.pressKey(Hotkey::Tab);
    game.run(0.5F);
    ASSERT_EQ(ui().keyFocus(), jump);
    const Screenshot ringed = game.capture();

    for (const char* part : {"Jump/KeyCap", "Jump/ad"}) {
        EXPECT_EQ(changedPixels(bare, ringed, game.node(part)), 0) << part;
    }
    EXPECT_GT(changedPixels(bare, ringed, game.node("Beside")), 20) << "the ring is there";
}

}  // namespace
}  // namespace blorvik
