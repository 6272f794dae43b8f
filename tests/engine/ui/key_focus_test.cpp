#include "engine/ui/layout.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

/// A menu of buttons in three rows, with PLAY on Space at the foot, and a closed panel on a canvas above it.
///
///     Settings         Shop
///     Daily    Spin    Skins
///           Play
class KeyFocusTest : public testing::Test {
protected:
    KeyFocusTest() {
        menu = game.build("Menu", [this](Node& root) {
            root.add<Canvas>();
            addButton(root, "Settings", {-400, 250});
            addButton(root, "Shop", {400, 250});
            addButton(root, "Daily", {-400, 50});
            addButton(root, "Spin", {0, 30});
            addButton(root, "Skins", {400, 50});
            addButton(root, "Play", {0, -250}).key = Hotkey::Space;
        });
        game.build("Panels", [this](Node& root) {
            root.add<Canvas>().sortOrder = 1;
            Widget& backdrop = addWidget(root, "Panel");
            backdrop.blocksTouches = true;
            panel = backdrop.node().setActive(false);
            addButton(*panel, "Close", {300, 150}).key = Hotkey::Escape;
            addButton(*panel, "Yes", {-100, -100});
            addButton(*panel, "No", {100, -100});
        });
    }

    Button& addButton(Node& parent, const std::string& name, Vec2 at, Vec2 size = {160, 100}) {
        Button& button = addWidget(parent, name, centered(size, at)).node().add<Button>();
        button.onClick.wire(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    static std::string focused() {
        const Control* control = ui().keyFocus();
        return control ? control->node().name() : "";
    }

    /// A screen of its own in place of the menu.
    Node& replaceMenu(std::string name) {
        menu->setActive(false);
        return game.build(std::move(name), [](Node& root) { root.add<Canvas>(); });
    }

    /// Presses each key, and tells where the focus went.
    std::vector<std::string> walk(std::initializer_list<Hotkey> keys) {
        std::vector<std::string> stops;
        for (const Hotkey key : keys) {
            game.pressKey(key);
            stops.push_back(focused());
        }
        return stops;
    }

    void shiftTab() {
        game.keyDown(Hotkey::Shift);
        game.pressKey(Hotkey::Tab);
        game.keyUp(Hotkey::Shift);
        game.step();
    }

    std::vector<std::string> clicks;
    Harness game;
    Ref<Node> menu;
    Ref<Node> panel;
};

TEST_F(KeyFocusTest, TabReadsInRowsTheArrowsGoToTheNearestThatWayAndEnterPresses) {
    game.step();
    EXPECT_EQ(focused(), "") << "unseen until a key moves it";
    using enum Hotkey;
    EXPECT_THAT(walk({Tab, Tab, Tab, Tab, Tab}), ElementsAre("Play", "Settings", "Shop", "Daily", "Spin"));
    shiftTab();
    EXPECT_EQ(focused(), "Daily");
    shiftTab();
    shiftTab();
    shiftTab();
    EXPECT_EQ(focused(), "Play") << "it goes round";
    EXPECT_EQ(game.allocationsIn(30), 0) << "while it is seen, it looks after itself in every frame";

    // What is less to one side comes first: from Spin, Right takes Skins over Shop, and from Play, Left takes Daily
    // over Settings. What is level is not that way: from Daily, Down passes Spin and finds Play, far to one side.
    EXPECT_THAT(walk({Up, Right, Up, Left, Left, Down, Down, Left}),
                ElementsAre("Spin", "Skins", "Shop", "Settings", "Settings", "Daily", "Play", "Daily"));
    EXPECT_THAT(clicks, IsEmpty());
    game.pressKey(Enter);
    game.pressKey(Space);  // Play's own key presses Play.
    EXPECT_THAT(clicks, ElementsAre("Daily", "Play"));

    // A page with a main button of its own takes the focus, although Daily stays in reach.
    game.node("Play").setActive(false);
    addButton(*menu, "Go", {0, -250}).key = Space;
    game.step();
    EXPECT_EQ(focused(), "Go");
}

/// A grid of three by three with its middle missing, over a row of a narrow button and a wide one.
///
///     A  B  C
///     D     F
///     G  H  I
///    Later Watch--
TEST_F(KeyFocusTest, TheArrowsGoToWhatLiesMostNearlyStraightThatWay) {
    Node& sheet = replaceMenu("Grid");
    const char* const names[] = {"A", "B", "C", "D", "", "F", "G", "H", "I"};
    for (int cell = 0; cell < 9; ++cell) {
        if (*names[cell]) addButton(sheet, names[cell], {150 * (cell % 3 - 1), 150 * (1 - cell / 3)}, Vec2{120});
    }
    addButton(sheet, "Later", {-150, -300}, {160, 100});
    addButton(sheet, "Watch", {150, -300}, {320, 100});

    using enum Hotkey;
    // Over the hole to what lies straight beyond it, rather than to a neighbour to one side. Of two as far ahead and
    // as far aside, the one that reaches across in front of it.
    EXPECT_THAT(walk({Tab, Right, Right, Right, Down, Down, Left, Up, Down, Down, Up, Left, Left, Down, Left}),
                ElementsAre("A", "B", "C", "C", "F", "I", "H", "B", "H", "Watch", "I", "H", "G", "Later", "Later"));
}

/// The main menu's corner: a column of buttons on the left, above a row of small ones beside a wide PLAY.
TEST_F(KeyFocusTest, UpFromTheRowTakesTheNearestOfTheColumnBesideIt) {
    Node& sheet = replaceMenu("Corner");
    for (const auto& [name, y] : {std::pair{"Daily", 150}, {"Spin", 10}, {"Bonus", -130}}) {
        addButton(sheet, name, {-560, y}, Vec2{112});
    }
    for (const auto& [name, x] : {std::pair{"Privacy", -570}, {"More", -465}, {"Share", -360}}) {
        addButton(sheet, name, {x, -290}, Vec2{84});
    }
    addButton(sheet, "Play", {0, -290}, {320, 110});

    using enum Hotkey;
    // From Share, Spin lies nearer to straight up, but a player looks for what is nearest above.
    EXPECT_THAT(walk({Tab, Down, Down, Down, Right, Right, Up, Down, Right, Right, Right, Up}),
                ElementsAre("Daily", "Spin", "Bonus", "Privacy", "More", "Share", "Bonus", "Privacy", "More", "Share",
                            "Play", "Bonus"));
}

TEST_F(KeyFocusTest, WASDOnlyWalkWhileTheArrowsAlsoMoveTheFocus) {
    using enum Hotkey;
    game.step();
    EXPECT_THAT(walk({W, A, S, D}), ElementsAre("", "", "", "")) << "in a menu they neither show the focus";
    game.pressKey(Tab);
    EXPECT_THAT(walk({W, A, S, D, Up}), ElementsAre("Play", "Play", "Play", "Play", "Spin")) << "nor move it";

    auto& stick = addWidget(*menu, "Stick", pinned(anchor::kBottomLeft, {0, 0}, {300, 200})).node().add<Joystick>();
    stick.xAxis = "MoveX";
    stick.yAxis = "MoveY";
    const struct {
        Hotkey key;
        Vec2 walks;
    } keys[] = {{W, {0, 1}}, {A, {-1, 0}}, {S, {0, -1}}, {D, {1, 0}}, {Up, {0, 1}}, {Left, {-1, 0}}};
    for (const auto& [key, walks] : keys) {
        game.keyDown(key);
        game.step();
        EXPECT_EQ(Vec2(input().axis("MoveX"), input().axis("MoveY")), walks) << static_cast<int>(key);
        game.keyUp(key);
    }
    // A letter and its arrow held together walk as one, and letting go of either leaves the other walking.
    game.keyDown(W);
    game.keyDown(Up);
    game.step();
    game.keyUp(Up);
    game.step();
    EXPECT_EQ(input().axis("MoveY"), 1);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(KeyFocusTest, ShiftWithTabStepsBackAndPressesNoButtonOfShift) {
    auto& run = addWidget(*menu, "Run", centered({160, 100}, {400, -250})).node().add<HoldButton>();
    run.key = Hotkey::Shift;
    run.action = "Sprint";
    run.onClick.wire(run, [this] { clicks.push_back("Run"); });
    bool sprinted = false;
    const auto step = [&] {
        game.step();
        sprinted = sprinted || input().held("Sprint");
    };

    using enum Hotkey;
    using Frame = std::vector<std::pair<Hotkey, bool>>;  // Keys going down or up.
    const struct {
        const char* how;
        std::vector<Frame> frames;
        const char* lands;
    } chords[] = {
        {"Shift, then Tab", {{{Shift, true}}, {{Tab, true}}, {{Tab, false}}, {{Shift, false}}}, "Skins"},
        {"within one frame", {{{Shift, true}, {Tab, true}, {Tab, false}, {Shift, false}}}, "Spin"},
        {"Tab twice with Shift held",
         {{{Shift, true}}, {{Tab, true}}, {{Tab, false}}, {{Tab, true}}, {{Tab, false}}},
         "Shop"},
        {"again, letting go of Shift first", {{{Tab, true}}, {{Shift, false}}, {{Tab, false}}}, "Settings"},
        {"Tab first, which steps on", {{{Tab, true}}, {{Shift, true}}, {{Tab, false}}, {{Shift, false}}}, "Shop"},
    };
    game.pressKey(Tab);
    ASSERT_EQ(focused(), "Play");
    for (const auto& [how, frames, lands] : chords) {
        for (const Frame& frame : frames) {
            for (const auto& [key, down] : frame) down ? game.keyDown(key) : game.keyUp(key);
            step();
        }
        EXPECT_EQ(focused(), lands) << how;
    }
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(sprinted);

    // Alone, it still presses its button: held, a moment later; tapped; or at once while the player walks, until a
    // Tab comes after all.
    game.keyDown(Shift);
    game.run(0.2F);
    EXPECT_FALSE(input().held("Sprint"));
    game.run(0.2F);
    EXPECT_TRUE(input().held("Sprint"));
    game.keyUp(Shift);
    game.pressKey(Shift);
    EXPECT_THAT(clicks, ElementsAre("Run", "Run"));
    game.keyDown(W);
    game.keyDown(Shift);
    game.step();
    EXPECT_TRUE(input().held("Sprint"));
    game.pressKey(Tab);
    EXPECT_FALSE(input().held("Sprint"));
    EXPECT_EQ(focused(), "Settings");
    EXPECT_THAT(clicks, ElementsAre("Run", "Run", "Run"));
}

TEST_F(KeyFocusTest, APanelTakesTheFocusFromWhatItCoversAndGivesItBackWhenItCloses) {
    using enum Hotkey;
    walk({Tab, Up});
    ASSERT_EQ(focused(), "Spin");
    panel->setActive(true);
    game.step();
    EXPECT_EQ(focused(), "Yes") << "the first that does not go back";
    EXPECT_THAT(walk({Tab, Tab, Tab, Left, Up}), ElementsAre("No", "Close", "Yes", "Yes", "Close"));

    game.node("No").require<Button>().focusFirst = true;
    panel->setActive(false);
    game.step();
    EXPECT_EQ(focused(), "Spin");
    panel->setActive(true);
    game.step();
    EXPECT_EQ(focused(), "No");

    game.node("No").require<Button>().interactable = false;
    game.step();
    EXPECT_EQ(focused(), "Yes");
    // Of a way back alone, as in a rewarded ad, Enter must not take the player out by chance.
    game.node("Yes").require<Button>().interactable = false;
    EXPECT_THAT(walk({Enter, Tab, Enter}), ElementsAre("", "Close", "Close"));
    game.pressKey(Escape);  // Keys that no focus takes still press their buttons.
    panel->setActive(false);
    menu->destroy();
    game.run(0.1F);
    EXPECT_EQ(focused(), "");
    EXPECT_THAT(clicks, ElementsAre("Close", "Close"));
}

TEST_F(KeyFocusTest, LeftAndRightMoveAFocusedSliderAndTheOtherKeysLeaveIt) {
    Slider& slider = addWidget(*menu, "Volume", centered({400, 60}, {0, -130})).node().add<Slider>();
    slider.minValue = 10;
    slider.maxValue = 50;
    slider.setValue(20);
    std::vector<float> told;
    slider.onChanged.add(slider, [&](float value) { told.push_back(value); });

    using enum Hotkey;
    EXPECT_THAT(walk({Tab, Up}), ElementsAre("Play", "Volume"));
    walk({Right, Right, Left});
    EXPECT_THAT(told, ElementsAre(FloatNear(24, 1e-3), FloatNear(28, 1e-3), FloatNear(24, 1e-3)));

    // Held, it repeats until the end.
    game.keyDown(Right);
    game.run(1.5F);
    game.keyUp(Right);
    game.step();
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(told.size(), 10U);
    EXPECT_THAT(walk({Up, Down, Down}), ElementsAre("Spin", "Volume", "Play"));
}

TEST_F(KeyFocusTest, AFocusedButtonInAListIsScrolledIntoViewAndPressed) {
    ScrollView& list = addWidget(*menu, "List", centered({400, 120}, {0, -130})).node().add<ScrollView>();
    list.horizontal = true;
    list.content = addWidget(list.node(), "Row", {.anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft});
    list.content->fitWidth = true;
    list.content->node().add<Layout>().style = {.flow = Flow::Row, .spacing = Vec2(20)};
    for (int card = 0; card < 8; ++card) {
        addWidget(list.content->node(), fmt::format("Card {}", card), centered({120, 100}))
            .node()
            .add<Button>()
            .onClick.wire(list, [this, card] { clicks.push_back(fmt::format("Card {}", card)); });
    }
    const Area window = *list.node().require<Widget>().screenArea();
    const auto inView = [&](std::string_view card) {
        const Area area = *game.node(card).require<Widget>().screenArea();
        return area.min.x >= window.min.x && area.max.x <= window.max.x;
    };

    using enum Hotkey;
    EXPECT_THAT(walk({Tab, Up}), ElementsAre("Play", "Card 1"));
    EXPECT_FALSE(inView("Card 4"));
    EXPECT_THAT(walk({Right, Right, Right}), ElementsAre("Card 2", "Card 3", "Card 4"));
    EXPECT_TRUE(inView("Card 4"));
    EXPECT_GT(list.scroll(), 0);
    game.pressKey(Enter);

    for (int card = 5; card < 8; ++card) game.pressKey(Tab);
    EXPECT_EQ(focused(), "Card 7");
    EXPECT_TRUE(inView("Card 7"));
    game.pressKey(Tab);
    EXPECT_EQ(focused(), "Play");

    // Behind a panel, the list and its hidden cards are out of reach.
    addWidget(*menu, "Cover", centered({1280, 200}, {0, -130})).blocksTouches = true;
    EXPECT_THAT(walk({Up, Down}), ElementsAre("Spin", "Play"));
    EXPECT_THAT(clicks, ElementsAre("Card 4"));
}

TEST_F(KeyFocusTest, ATouchHidesTheFocusAndInPlayTheArrowsAndSpaceAreTheStick) {
    using enum Hotkey;
    game.pressKey(Tab);
    game.tapAt(game.pixelOf("Shop"));
    EXPECT_EQ(focused(), "");
    EXPECT_THAT(walk({Down, Down}), ElementsAre("Shop", "Skins")) << "the first key shows where it was";
    game.touchDown({640, 700});
    game.step();
    EXPECT_EQ(focused(), "") << "even a finger that lands on nothing";

    auto& stick = addWidget(*menu, "Stick", pinned(anchor::kBottomLeft, {0, 0}, {300, 200})).node().add<Joystick>();
    stick.xAxis = "MoveX";
    stick.yAxis = "MoveY";
    menu->require("Play").require<Button>().key = Hotkey::None;
    game.touchUp({640, 700});
    EXPECT_THAT(walk({Up, Space, Left}), ElementsAre("", "", ""));
    game.keyDown(Up);
    game.step();
    EXPECT_EQ(input().axis("MoveY"), 1);
    game.keyUp(Up);
    EXPECT_THAT(walk({Tab, Tab}), ElementsAre("Skins", "Play"));
    game.pressKey(Left);  // Walks, and hides it again.
    EXPECT_EQ(focused(), "");

    panel->setActive(true);  // Over the stick: the arrows are the focus's again.
    game.step();
    EXPECT_EQ(focused(), "Yes");
    game.pressKey(Right);
    EXPECT_EQ(focused(), "No");
    EXPECT_THAT(clicks, ElementsAre("Shop"));
}

}  // namespace
}  // namespace blorvik
