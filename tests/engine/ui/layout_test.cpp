/*
 * Puts widgets, 2D triggers and lettering through small cases and compares the results with worked
 * numbers. The LayoutTest cases share one canvas: they change a size, pose or style and then read
 * screenArea, hit or a trigger count, so a result kept from before the change would fail. The
 * Lettering cases need no scene and inspect the glyphs that typeset places in a rectangle. Areas
 * read left, bottom, right, top, with y growing upwards.
 */
#include "engine/ui/layout.h"

#include <set>

#include "engine/ui/controls.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/trigger_2d.h"
#include "engine/ui/ui.h"
#include "support/allocations.h"
#include "support/harness.h"

namespace blorvik {
namespace {

// An empty result fails here before it is dereferenced. The four edges are compared as one vector,
// so 0.01 bounds their combined error.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    if (!arg) return false;
    *result_listener << fmt::format("which spans {} {} {} {}", arg->min.x, arg->min.y, arg->max.x, arg->max.y);
    return glm::distance(Vec4(arg->min, arg->max), Vec4(left, bottom, right, top)) < 0.01F;
}

class LayoutTest : public testing::Test {
protected:
    Harness game;
    Node& canvas = game.build("Canvas", [](Node& root) { root.add<Canvas>(); });
};

TEST_F(LayoutTest, AnchorsAndTheSafeAreaHoldFromTallToUltrawide) {
    Widget& safe = addWidget(canvas, "Safe");
    safe.insideSafeArea = true;
    const Widget& corner = addWidget(safe.node(), "Corner", pinned(anchor::kTopRight, {-10, -20}, {100, 50}));
    const Widget& sheet = addWidget(canvas, "Sheet", stretched({.left = 10, .top = 20, .right = 30, .bottom = 40}));

    // 2520x1080 pixels shrink by 1.5 to a canvas of 1680x720, so a notch of 90 pixels takes 60
    // units. Corner then ends at 1680 - 60 - 10 = 1610, while Sheet, outside the safe area, still
    // ends at 1680 - 30 = 1650.
    const struct {
        int width, height;
        Vec2 canvas;
        float notchPixels, notch;
    } screens[] = {
        {1280, 720, {1280, 720}, 0, 0}, {1024, 768, {1280, 960}, 0, 0},    {2520, 1080, {1680, 720}, 90, 60},
        {720, 1280, {720, 1280}, 0, 0}, {1080, 2400, {720, 1600}, 90, 60},
    };
    for (const auto& [width, height, size, notchPixels, notch] : screens) {
        SCOPED_TRACE(width);
        game.resize(width, height);
        ui().unsafeEdges = {.right = notchPixels};
        EXPECT_THAT(corner.screenArea(), Spans(size.x - notch - 110, size.y - 70, size.x - notch - 10, size.y - 20));
        EXPECT_THAT(sheet.screenArea(), Spans(10, 40, size.x - 30, size.y - 20));
    }
}

TEST_F(LayoutTest, ScaleAndRollActAboutThePivotAndMoveWhatCanBeTouched) {
    Widget& arm = addWidget(
        canvas, "Arm",
        {.anchorMin = anchor::kCenter, .anchorMax = anchor::kCenter, .pivot = anchor::kLeft, .size = {100, 20}});
    Widget& hand = addWidget(arm.node(), "Hand", pinned(anchor::kRight, {0, 0}, {20, 20}));
    hand.node().add<Button>();
    arm.node().setLocalScale(2).setLocalRotation(euler(0, 0, 90));
    // Unscaled, Hand covers 80 to 100 along the arm and 10 to either side. Doubled and turned
    // upright about the canvas centre (640, 360), that becomes y 360 + 160 to 360 + 200 and x 640
    // - 20 to 640 + 20.
    EXPECT_THAT(hand.screenArea(), Spans(620, 520, 660, 560));
    EXPECT_NE(ui().hit({625, 555}), nullptr);
    // The middle of Hand as it would lie without the scale and the turn.
    EXPECT_EQ(ui().hit({730, 360}), nullptr);

    arm.node().setLocalScale(0);
    EXPECT_FALSE(game.visible("Hand"));
}

TEST_F(LayoutTest, RowsColumnsAndGridsFitTheirActiveChildren) {
    Widget& box = addWidget(canvas, "Box", pinned(anchor::kBottomLeft, {0, 0}, {0, 0}));
    box.fitWidth = box.fitHeight = true;
    Layout& layout = box.node().add<Layout>();
    addWidget(box.node(), "First", centered({100, 40}));
    addWidget(box.node(), "Hidden", centered({500, 500})).node().setActive(false);
    addWidget(box.node(), "Second", centered({60, 60}));
    const Widget& last = addWidget(box.node(), "Last", centered({20, 20}));

    const struct {
        Flow flow;
        Vec2 size;
        Vec4 last;
    } cases[] = {
        {Flow::Row, {210, 70}, {185, 25, 205, 45}},
        {Flow::Column, {110, 134}, {45, 5, 65, 25}},
        {Flow::Grid, {220, 132}, {45, 25, 65, 45}},
    };
    // The row is 100 + 60 + 20 wide plus two gaps of 10 and two paddings of 5, which makes 210.
    // The grid gives each cell the largest child size, 100x60, so Last sits in the middle of the
    // lower left cell. Hidden would swell each of these sums if it counted.
    for (const auto& [flow, size, expected] : cases) {
        layout.style = {.flow = flow, .spacing = {10, 2}, .padding = Insets::all(5), .columns = 2};
        EXPECT_THAT(box.screenArea(), Spans(0, 0, size.x, size.y));
        EXPECT_THAT(last.screenArea(), Spans(expected.x, expected.y, expected.z, expected.w));
    }
}

TEST_F(LayoutTest, ATriggerMeetsEachPassOnceHoweverFast) {
    Trigger2D& peg = addWidget(canvas, "Peg", centered({10, 10}, {-100, 0})).node().add<Trigger2D>();
    Trigger2D& needle = addWidget(canvas, "Needle", centered({10, 10})).node().add<Trigger2D>();
    needle.watched = {peg};
    int met = 0;
    needle.onEnter.add(needle, [&met](Trigger2D&) { ++met; });

    // The step from 100 to -100 jumps clean over the needle without ending on it and must still
    // count. Staying in contact at 5 and leaving for 100 must not count again.
    for (const auto& [x, expected] : {std::pair{-100, 0}, {-15, 1}, {5, 1}, {100, 1}, {-100, 2}}) {
        peg.node().setLocalPosition(Vec3(x, 0, 0));
        game.step();
        EXPECT_EQ(met, expected) << "at " << x;
    }
}

TEST(Lettering, StaysInsideItsRectangle) {
    const Area room{{0, 0}, {200, 80}};
    const struct {
        const char* text;
        bool wrap;
        std::size_t lines;
        bool shrinks;
    } cases[] = {
        {"Play", false, 1, false},
        {"Two\nlines", false, 2, false},
        {"All slots are full", false, 1, true},
        {"All slots are full", true, 2, false},
        {"All slots are full, so sell a creature before you steal another one", true, 3, true},
        {"Unbreakablylongword", true, 1, true},
    };
    for (const auto& [text, wrap, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        Lettering lettering;
        lettering.style = {.size = 32, .outline = 0.1F, .wrap = wrap};
        lettering.setText(text);
        std::set<float> baselines;
        for (const auto& [glyph, position, size] : lettering.typeset(room)) {
            // Glyphs of one line share their y, so the number of distinct values is the number of
            // lines.
            baselines.insert(position.y);
            EXPECT_TRUE(room.contains(position) &&
                        room.contains(position + Vec2(glyph->advance, Font::kCapHeight) * size));
            EXPECT_EQ(size < 32, shrinks);
        }
        EXPECT_EQ(baselines.size(), lines);
    }
}

TEST(Lettering, ReadsSizeTagsAndUtf8AndShowsBrokenOnesAsTheyAre) {
    // Unfinished opening tags come out as seven plain glyphs each, but a closing tag with nothing
    // to close yields none. The second text has one glyph per character, not per byte.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"a<size=25>5%</size>b", {10, 25, 25, 10}}, {"×…é", {10, 10, 10}}, {"<size=>", std::vector<float>(7, 10)},
        {"<size=2", std::vector<float>(7, 10)},     {"</size>", {}},
    };
    for (const auto& [text, expected] : cases) {
        Lettering lettering;
        lettering.style.size = 10;
        lettering.setText(text);
        std::vector<float> sizes;
        for (const PlacedGlyph& placed : lettering.typeset({})) sizes.push_back(placed.size);
        EXPECT_EQ(sizes, expected) << text;
    }
}

TEST(Lettering, ACounterAllocatesNothing) {
    Lettering money;
    // Called before the count is read, so that whatever the first use of the font allocates stays
    // out of it.
    font();
    const std::size_t before = allocationCount();
    // The last amount is 7 to the 10th, 282475249. The next product, 1977326743, ends the loop and
    // still fits in an int.
    for (int amount = 1; amount < 1'000'000'000; amount *= 7) {
        money.format("Collect all ${} now", amount);
        money.typeset({{0, 0}, {100, 40}});
    }
    EXPECT_EQ(allocationCount(), before);
    EXPECT_EQ(money.text(), "Collect all $282475249 now");
}

}  // namespace
}  // namespace blorvik
