/*
 * Builds the window for the daily rewards and hands its parts to a DailyRewardsPanel.
 * addCalendarWindow makes the dialog, adds one card for each day and then the footer, and stores
 * the buttons and nodes that the panel works with in its fields. Two small components keep the
 * looks in step afterwards: RestScale puts a node back to its resting size when it is disabled,
 * and ShownWith ties the visibility of nodes to that of a leader.
 */
#include "content/rewards/calendar_window.h"

#include <array>

#include "content/rewards/day_card.h"
#include "content/ui/shared_panels.h"
#include "engine/anim/tween.h"
#include "engine/scene/shown.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"

namespace blorvik {
namespace {

using namespace theme;

// In the order of the days, the first at index 0. A longer week would compile but leave null
// pointers at the end, so extend this list along with kDaysInWeek.
constexpr std::array<const char*, kDaysInWeek> kDayIcons{
    "icons/cash", "icons/cash", "icons/cash_pile", "icons/cash_pile", "icons/cash_sack", "icons/gift", "icons/chest"};

/// Gives a pulse the same size to start from at every opening: the panel stops it wherever it stands.
class RestScale : public Component {
public:
    explicit RestScale(float scale) : scale_(scale) {}

private:
    void onCreate() override { node().setLocalScale(scale_); }
    void onDisable() override {
        // Comes first, as a tween still running could overwrite the size set below.
        killTweens(node());
        node().setLocalScale(scale_);
    }

    float scale_;
};

/// Shows one node while `leader` is active and, if given, another while it is not.
class ShownWith : public Component {
public:
    ShownWith(Node& leader, Node& with, Node* without = nullptr) : leader_(leader), with_(with), without_(without) {}

private:
    // Compares anew at each late update, so whoever switches the leader need not know about the
    // nodes that follow it.
    void onLateUpdate() override {
        setShown(with_, leader_->isActive());
        setShown(without_, !leader_->isActive());
    }

    Ref<Node> leader_;
    Ref<Node> with_;
    Ref<Node> without_;
};

/// Covers the day's name.
Node& addClaimTag(const DayCard& card) {
    Node& tag = addBox(card.header.node(), "ClaimTag", centered({164, 54}, {0, 1}), raisedBox(kGreen, kRound)).node();
    addLabel(tag, "Label", "CLAIM!", stretched({0, 0, 0, 6}), 31);
    return tag;
}

DailyRewardsPanel::DayCell addDay(Node& body, int day, float money) {
    const DayCard card = addDayCard(body, day);
    card.icon.sprite = kDayIcons.at(day);
    card.amount.format("${}", FormatNumber(money));
    card.root.add<RestScale>(1.0F);
    auto& button = card.root.add<Button>();
    button.greyWhenDisabled = false;
    button.key = Hotkey::Space;

    Node& spotlight = addSpotlight(card);
    // The panel is given only the spotlight, as `highlight`. The tag follows it and needs no field
    // of its own.
    card.root.add<ShownWith>(spotlight, addClaimTag(card));
    Node& lock = addIcon(card.root, "lock", pinned(anchor::kTopRight, {-8, -38}, Vec2{40})).node();
    return {.claimButton = button,
            .claimedOverlay = addClaimedStamp(card),
            .highlight = spotlight,
            .notClaimedYetlocked = lock,

            .dayContainer = card.root};
}

void addFooter(Node& body, DailyRewardsPanel& panel) {
    // On a tall screen the offer goes below the hint.
    Node& footer = addGroup(body, "Footer", pinned(anchor::kBottom, {0, 0}, {834, 84}));
    whenTall(footer, {.size = {600, 180}});
    Node& frame = addGroup(footer, "Offer", centered({330, 84}, {252, 0}));
    // The shift of -252 cancels the offset given above, so the offer is centred, 48 below the
    // middle. The hint moves up by the same 48.
    whenTall(frame, {.shift = {-252, -48}});
    // The resting size belongs to the frame around the button, which is also what the panel gets
    // as its container.
    frame.add<RestScale>(0.97F);
    Button& triple = addAdButton(frame, "Triple", sized({330, 84}), "CLAIM x3");
    triple.node().add<Shine>();
    // Only the sound is wired here; the button itself goes to the panel below.
    triple.onClick.wire(playButtonSound);
    panel.threeXButtonContainer = frame;
    panel.threeXRewardBtn = triple;

    Node& hint = addParagraph(footer, "Today", "Every day in a row pays more.\nDon't miss one!",
                              pinned(anchor::kLeft, {0, 0}, {490, 80}), 29)
                     .node();
    whenTall(hint, {.shift = {55, 48}});
    Node& well = addBox(footer, "Tomorrow", centered({640, 72}), wellBox(kRound)).node();
    whenTall(well, {.size = {600, 72}});
    addIcon(well, "clock", pinned(anchor::kLeft, {10, 0}, Vec2{60}));
    addParagraph(well, "Text", "Come back tomorrow for more!", stretched({70, 0, 30, 0}), 34);
    // The hint shows while the triple button is active, the \"tomorrow\" box while it is not. They
    // overlap in the footer, so they must not show together.
    footer.add<ShownWith>(triple.node(), hint, &well);
}

}  // namespace

DailyRewardsPanel& addCalendarWindow(Node& screen, const DailyRewardsManager& calendar) {
    const Dialog dialog =
        addDialog(screen, "DailyRewards", {.title = "DAILY REWARDS", .size = kWeekDialogSize, .color = kOrange});
    whenTall(*dialog.body.parent(), {.size = {680, 1080}});
    auto& panel = dialog.root.add<DailyRewardsPanel>();
    panel.closeButton = dialog.close;
    dialog.close->onClick.wire(playButtonSound);
    panel.scaleAnimationDuration = 0.9F;
    // Relative to the resting size of 1 that addDay gives each card.
    panel.currentDayScale = 1.04F;

    for (int day = 0; day < kDaysInWeek; ++day) {
        // Added in order, so the index in panel.days is the day, the same one that picks the icon
        // and the reward.
        panel.days.push_back(addDay(dialog.body, day, calendar.rewardsForDay.at(day)));
    }
    addFooter(dialog.body, panel);
    panel.coinsEffect = addShower(screen, "DailyShower");
    return panel;
}

}  // namespace blorvik
