/*
 * Plays fingers, keys and mouse movement into a small HUD and checks what reaches the input axes,
 * the actions and the button clicks. Touches and keys go in through the harness, a step lets the
 * controls react, and the tests then read move(), look(), the Jump action or the list of clicks.
 * The constructor builds the scene afresh for each test, so held keys and fingers do not carry
 * over between tests. Touch positions are pixels with y growing downwards, while the axes point
 * upwards.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A HUD with a look pad, a stick, a jump button and an action button, and a closed panel on a canvas above it.
class TouchTest : public testing::Test {
protected:
    // Close and Pause share Escape on purpose: which of them answers shows whether the panel
    // covers the HUD. The panel starts inactive, so the HUD is within reach until a test opens it.
    TouchTest() {
        game.build("Panels", [this](Node& root) {
            root.add<Canvas>().sortOrder = 1;
            Widget& backdrop = addWidget(root, "Panel");
            backdrop.blocksTouches = true;
            panel = backdrop.node().setActive(false);
            addButton(*panel, "Close", centered({100, 100})).key = Hotkey::Escape;
        });
        hud = game.build("Hud", [this](Node& root) {
            root.add<Canvas>();
            auto& pad = addWidget(root, "Pad").node().add<LookPad>();
            pad.xAxis = "LookX";
            pad.yAxis = "LookY";
            pad.sensitivity = 0.05F;
            auto& stick =
                addWidget(root, "Stick", pinned(anchor::kBottomLeft, {0, 0}, {500, 400})).node().add<Joystick>();
            stick.xAxis = "MoveX";
            stick.yAxis = "MoveY";
            stick.base = addWidget(stick.node(), "Base", pinned(anchor::kBottomLeft, {50, 50}, {140, 140}));
            auto& jump =
                addWidget(root, "Jump", pinned(anchor::kBottomRight, {-20, 20}, {100, 100})).node().add<HoldButton>();
            jump.action = "Jump";
            jump.key = Hotkey::Space;
            addButton(root, "Steal", pinned(anchor::kRight, {-20, 0}, {100, 100})).key = Hotkey::E;
            addButton(root, "Pause", pinned(anchor::kTopRight, {-20, -20}, {80, 80})).key = Hotkey::Escape;
        });
    }

    Button& addButton(Node& parent, const std::string& name, const Placement& placement) {
        Button& button = addWidget(parent, name, placement).node().add<Button>();
        // The name is copied into the listener because the parameter may be gone by the time of a
        // click. A wired listener outlives removeAllListeners, which lets clicks go on recording
        // after a test rebinds the button.
        button.onClick.wire(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    static Vec2 move() { return {input().axis("MoveX"), input().axis("MoveY")}; }
    static Vec2 look() { return {input().axis("LookX"), input().axis("LookY")}; }

    // Clear of the stick's zone, which ends at x = 500, and of the buttons, which begin at x =
    // 1160.
    static constexpr Vec2 kOnPad{700, 200};

    std::vector<std::string> clicks;
    Harness game;
    Ref<Node> hud;
    Ref<Node> panel;
};

// Each finger belongs to the control it first landed on, wherever it slides later. The pad finger
// moves by (40, -20) pixels, which at a sensitivity of 0.05 turns the look by (2, 1), y being
// flipped. The stick's finger ends 420 above the bottom, past the zone's 400, and keeps steering.
TEST_F(TouchTest, ThreeFingersMoveLookAndPressAtOnce) {
    const Vec2 stick = game.pixelOf("Base");
    const Vec2 jump = game.pixelOf("Jump");
    game.touchDown(stick, 1);
    game.touchDown(kOnPad, 2);
    game.touchDown(jump, 3);
    game.touchMove(stick + Vec2(0, -300), 1);  // Out of the stick's zone and onto the pad.
    game.touchMove(kOnPad + Vec2(40, -20), 2);
    game.step();
    EXPECT_EQ(move(), Vec2(0, 1));
    EXPECT_EQ(look(), Vec2(2, 1));
    EXPECT_TRUE(input().pressed("Jump"));

    // The jump finger is now over the pad, yet it neither turns the look nor lets go of Jump. The
    // look falls to zero because it reports movement per step, and pressed has ended while held
    // goes on.
    game.touchMove(jump + Vec2(-300, 0), 3);
    game.touchDown(stick + Vec2(60, 0), 4);  // A control that has a finger takes no second one.
    game.step();
    EXPECT_EQ(move(), Vec2(0, 1));
    EXPECT_EQ(look(), Vec2(0));
    EXPECT_TRUE(input().held("Jump"));
    EXPECT_FALSE(input().pressed("Jump"));

    game.touchUp(jump, 3);
    // Lifting the refused finger must not release the stick, which finger 1 still holds.
    game.touchUp(stick, 4);
    game.step();
    EXPECT_FALSE(input().held("Jump"));
    EXPECT_EQ(move(), Vec2(0, 1));
}

TEST_F(TouchTest, WhateverTakesTheControlsAwayStopsThePlayer) {
    // Each function is called with true to take the controls away and with false to give them
    // back. Losing the focus is a single event, so it has nothing to undo.
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"a panel opens", [&](bool away) { panel->setActive(away); }},
        {"the controls are hidden", [&](bool away) { hud->setActive(!away); }},
        {"the controls are disabled",
         [&](bool away) {
             for (const auto& control : hud->getAllInChildren<Control>()) control->interactable = !away;
         }},
        {"the window loses the focus",
         [&](bool away) {
             if (away) input().post({.kind = InputEvent::Kind::Interrupt});
         }},
    };
    const Vec2 rest = game.pixelOf("Base");
    // Inside the stick's zone but away from its base, so the base has to come to the thumb and
    // later go back to its rest position.
    const Vec2 thumb{400, 400};
    for (const auto& [what, takeAway] : cases) {
        SCOPED_TRACE(what);
        game.touchDown(thumb, 1);
        // Full deflection takes 70 pixels, half the width of the base, so 35 give 0.5.
        game.touchMove(thumb + Vec2(35, 0), 1);
        game.touchDown(game.pixelOf("Steal"), 2);
        game.keyDown(Hotkey::Space);
        game.step();
        ASSERT_EQ(move(), Vec2(0.5F, 0));
        ASSERT_TRUE(input().held("Jump"));

        takeAway(true);
        game.step();
        EXPECT_EQ(move(), Vec2(0));
        EXPECT_FALSE(input().held("Jump"));

        takeAway(false);
        // If the stick still knew this finger, the move would now be a full 1. Likewise the lift
        // over Steal would click if its press had survived.
        game.touchMove(thumb + Vec2(70, 0), 1);
        game.touchUp(game.pixelOf("Steal"), 2);
        game.step();
        EXPECT_EQ(move(), Vec2(0)) << "the old finger must not come back";
        EXPECT_EQ(game.pixelOf("Base"), rest);
        EXPECT_THAT(clicks, IsEmpty());
    }
}

TEST_F(TouchTest, OnlyTheTopMostControlGetsAFingerAndOnlyALiftOverItClicks) {
    const Vec2 steal = game.pixelOf("Steal");
    // The first drag starts on the button and ends off it, the second does the reverse. A click
    // needs both ends on the button.
    game.drag(steal, steal + Vec2(-200, 0));
    game.drag(steal + Vec2(-200, 0), steal);
    EXPECT_THAT(clicks, IsEmpty());

    // Same place as Steal but added later, so it lies on top.
    Button& sell = addButton(*hud, "Sell", pinned(anchor::kRight, {-20, 0}, {100, 100}));
    game.tapAt(steal);
    // A disabled button still takes the finger: the tap clicks nothing, and Steal beneath it must
    // not get it either.
    sell.interactable = false;
    game.tapAt(steal);
    EXPECT_THAT(clicks, ElementsAre("Sell"));
    EXPECT_THAT([&] { game.tap("Steal"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by Hud/Sell")));
    EXPECT_THAT([&] { game.tap("Close"); }, ThrowsMessage<std::runtime_error>(HasSubstr("hidden")));

    // The squash must not pull the edge from under a finger.
    sell.node().setActive(false);
    // One pixel inside the edge, as the button reaches 50 from its middle. If pressing shrank the
    // touchable area by more than 2 percent, the lift would miss.
    game.drag(steal + Vec2(49, 0), steal + Vec2(49, 0));
    EXPECT_THAT(clicks, ElementsAre("Sell", "Steal"));
}

TEST_F(TouchTest, AClickMayRebindItsButtonOpenAPanelOverAnotherFingerAndDestroyItself) {
    Button& steal = game.node("Steal").require<Button>();
    steal.onClick.add(steal, [&] {
        // The running listener removes itself here and then goes on using its captures, so the
        // event has to keep it alive until it returns. The listener added below must not run in
        // this firing, nor must the new one, which would destroy the button too soon.
        steal.onClick.removeAllListeners();
        steal.onClick.add(steal, [&] { steal.node().destroy(); });
        panel->setActive(true);
    });
    steal.onClick.add(steal, [&] { ADD_FAILURE() << "removed while firing"; });
    // Both fingers go down before either goes up. Steal's lift opens the panel, so Pause is
    // covered when its own lift arrives and records no click.
    for (const auto& touch : {&Harness::touchDown, &Harness::touchUp}) {
        (game.*touch)(game.pixelOf("Steal"), 1);
        (game.*touch)(game.pixelOf("Pause"), 2);
    }
    game.step();
    EXPECT_THAT(clicks, ElementsAre("Steal"));

    // With the panel open, the key could not reach Steal.
    panel->setActive(false);
    game.keyDown(Hotkey::E);
    game.run(0.1F);
    game.keyUp(Hotkey::E);
    game.step();
    EXPECT_THAT(clicks, ElementsAre("Steal", "Steal"));
    EXPECT_EQ(hud->find("Steal"), nullptr);
}

TEST_F(TouchTest, KeysPressOnlyWhatAFingerCouldReach) {
    game.keyDown(Hotkey::Up);
    game.keyDown(Hotkey::Left);
    game.pressKey(Hotkey::E);
    game.pressKey(Hotkey::Escape);
    // Two keys at once give a direction of length 1, about 0.71 on each axis, so walking
    // diagonally is no faster.
    EXPECT_NEAR(glm::distance(move(), glm::normalize(Vec2(-1, 1))), 0, 1e-5);

    // Up and Left stay down while the panel is open. They must stop moving the player now, and Up
    // must work again after the panel closes without being pressed anew.
    panel->setActive(true);
    game.pressKey(Hotkey::E);
    game.pressKey(Hotkey::Escape);
    EXPECT_EQ(move(), Vec2(0));
    EXPECT_THAT(clicks, ElementsAre("Steal", "Pause", "Close"));

    panel->setActive(false);
    game.keyUp(Hotkey::Left);
    game.keyDown(Hotkey::Space);  // Down and up within one frame still counts.
    game.keyUp(Hotkey::Space);
    game.step();
    EXPECT_EQ(move(), Vec2(0, 1));
    EXPECT_TRUE(input().pressed("Jump"));
}

TEST_F(TouchTest, NodesFreedSinceTheLastArrangementAreGoneFromIt) {
    // The key press gets the screen arranged, so that there is something to go stale when the HUD
    // is destroyed.
    game.pressKey(Hotkey::E);
    ASSERT_NE(ui().hotkeyTarget(Hotkey::E), nullptr);
    hud->destroy();
    game.step();  // Nothing is pressed, so nothing arranges the screen again.
    EXPECT_EQ(ui().hotkeyTarget(Hotkey::E), nullptr);
    EXPECT_TRUE(ui().arrangement().empty());
    EXPECT_EQ(ui().hit({640, 360}), nullptr);
}

TEST_F(TouchTest, TheMouseLooksWhileTheCursorIsLockedTheKeysWalkNoPanelIsOpenAndAltIsUp) {
    // Posts one movement and checks the look against the capture state before returning that
    // state. At a sensitivity of 0.05, (20, 40) becomes (1, -2).
    const auto mouseLooks = [&] {
        input().post({.kind = InputEvent::Kind::MouseLook, .movement = {20, 40}});
        game.step();
        EXPECT_EQ(look(), input().mouseCaptured() ? Vec2(1, -2) : Vec2(0));
        return input().mouseCaptured();
    };
    EXPECT_FALSE(mouseLooks());
    input().lockCursor(true);
    EXPECT_FALSE(mouseLooks()) << "a player with only a mouse needs the cursor";
    game.pressKey(Hotkey::Up);
    EXPECT_TRUE(mouseLooks());
    // A touch gives the cursor back until a walking key is pressed again, whereas Alt frees it
    // only while it is down.
    game.tap("Stick");
    EXPECT_FALSE(mouseLooks());
    game.pressKey(Hotkey::Up);
    game.keyDown(Hotkey::Alt);
    EXPECT_FALSE(mouseLooks());
    game.keyUp(Hotkey::Alt);
    EXPECT_TRUE(mouseLooks());
    panel->setActive(true);
    EXPECT_FALSE(mouseLooks());
}

TEST_F(TouchTest, ASlowDragComesInStepsThatOutgrowADeadZone) {
    game.touchDown(kOnPad);
    float turned = 0;
    for (int pixel = 1; pixel <= 60; ++pixel) {
        game.touchMove(kOnPad + Vec2(pixel, 0));
        game.step();
        // One pixel turns the look by 0.05, whose square of 0.0025 would be thrown away here. The
        // pad has to save up movement to at least 0.1. All 60 pixels make 3, and the tolerance
        // leaves room for one step not yet handed out.
        if (lengthSquared(look()) >= 0.01F) turned += look().x;
    }
    EXPECT_NEAR(turned, 3, 0.11);
}

TEST_F(TouchTest, ASliderFollowsTheFingerAndTellsOnlyOfThat) {
    Slider& slider = addWidget(*hud, "Volume", centered({400, 60})).node().add<Slider>();
    slider.minValue = 10;
    slider.maxValue = 50;
    slider.handle = addWidget(slider.node(), "Handle", centered({40, 40}));
    std::vector<float> told;
    slider.onChanged.add(slider, [&](float value) { told.push_back(value); });

    slider.setValue(20);
    // The track runs from x = 440 to 840. A value of 20 is a quarter of the way from 10 to 50,
    // hence 540.
    EXPECT_EQ(game.pixelOf("Handle"), Vec2(540, 360));
    game.drag({640, 360}, {1200, 100}, Harness::kFrame);
    // The 20 set from code is not reported. The finger's start at the middle gives 30, and its end
    // far beyond the track is held at 50.
    EXPECT_THAT(told, ElementsAre(30, 50));
    EXPECT_EQ(game.pixelOf("Handle"), Vec2(840, 360));
}

TEST_F(TouchTest, AListScrollsFromItsButtonsAndHidesWhatIsOutOfView) {
    ScrollView& list = addWidget(*hud, "List", centered({300, 300})).node().add<ScrollView>();
    list.content = addWidget(list.node(), "Rows", pinned(anchor::kTop, {0, 0}, {300, 0}));
    list.content->fitHeight = true;
    list.content->node().add<Layout>();
    for (int row = 0; row < 8; ++row) addButton(list.content->node(), fmt::format("Row {}", row), centered({300, 100}));

    // Row 3 starts right below the 300 high view, so a tap there must not reach it.
    game.tapAt(game.pixelOf("Row 3"));
    game.drag(game.pixelOf("Row 1"), game.pixelOf("Row 1") + Vec2(0, -8));  // A shaky tap.
    EXPECT_THAT(clicks, ElementsAre("Row 1"));

    game.drag(game.pixelOf("Row 2"), game.pixelOf("Row 0"), 0.1F);
    EXPECT_NEAR(list.scroll(), 200, 40);
    game.run(2);
    EXPECT_FALSE(game.visible("Row 3"));
    game.tap("Row 7");
    // Eight rows of 100 in a view of 300 leave 500 to scroll.
    EXPECT_EQ(list.scroll(), 500) << "the fling ends with the content";
    EXPECT_THAT(clicks, ElementsAre("Row 1", "Row 7"));
}

TEST_F(TouchTest, ASteadyFrameOfPlayAllocatesNothing) {
    input().lockCursor(true);
    game.touchDown(game.pixelOf("Base") + Vec2(50, 0));
    game.keyDown(Hotkey::Space);
    // Lets first-time allocations happen before the counting starts.
    game.run(0.1F);
    EXPECT_EQ(game.allocationsIn(30), 0);
}

}  // namespace
}  // namespace blorvik
