#include "content/rewards/calendar_window.h"

#include <array>

#include "content/rewards/day_card.h"
#include "content/ui/shared_panels.h"
#include "engine/anim/tween.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr std::array<const char*, kDaysInWeek> kDayIcons{"icons/cash",      "icons/cash",      "icons/cash_pile",
                                                         "icons/cash_pile", "icons/cash_sack", "icons/gift",
                                                         "icons/chest"};

/// Gives a pulse the same size to start from at every opening: the panel stops it wherever it stands.
class RestScale : public Component {
public:
    explicit RestScale(float scale) : scale_(scale) {}

private:
    void onCreate() override { node().setLocalScale(scale_); }
    void onDisable() override {
        killTweens(node());
        node().setLocalScale(scale_);
    }

    float scale_;
};

/// Says what to do: claim, or come back.
class CalendarHint : public Component {
public:
    Ref<Button> offer;
    Ref<Node> today;
    Ref<Node> tomorrow;

private:
    void onLateUpdate() override {
        today->setActive(offer->node().isActive());
        tomorrow->setActive(!offer->node().isActive());
    }
};

DailyRewardsPanel::DayCell addDay(Node& body, int day, float money) {
    const DayCard card = addDayCard(body, day);
    card.icon.sprite = kDayIcons.at(day);
    card.amount.format("${}", FormatNumber(money));
    card.root.add<RestScale>(1.0F);
    auto& button = card.root.add<Button>();
    button.greyWhenDisabled = false;
    button.key = Hotkey::Space;

    Node& spotlight = addSpotlight(card);
    Node& lock = addIcon(card.root, "lock", pinned(anchor::kTopRight, {-8, -38}, Vec2{40})).node();
    return {.claimButton = button,
            .claimedOverlay = addClaimedStamp(card),
            .highlight = spotlight,
            .notClaimedYetlocked = lock,
            .notClaimedYet = nullptr,
            .dayContainer = card.root};
}

void addFooter(Node& body, DailyRewardsPanel& panel) {
    Node& footer = addGroup(body, "Footer", pinned(anchor::kBottom, {0, 0}, {834, 84}));
    Node& frame = addGroup(footer, "Offer", centered({330, 84}, {252, 0}));
    frame.add<RestScale>(0.97F);
    Button& triple = addAdButton(frame, "Triple", sized({330, 84}), "CLAIM x3");
    triple.node().add<Shine>();
    triple.onClick.wire(playButtonSound);
    panel.threeXButtonContainer = frame;
    panel.threeXRewardBtn = triple;

    auto& hint = footer.add<CalendarHint>();
    hint.offer = triple;
    hint.today = addParagraph(footer, "Today", "Tap the golden card to claim it!\nEvery day in a row pays more.",
                              pinned(anchor::kLeft, {0, 0}, {490, 80}), 29)
                     .node();
    Node& well = addBox(footer, "Tomorrow", centered({640, 72}), wellBox(kRound)).node();
    addIcon(well, "clock", pinned(anchor::kLeft, {10, 0}, Vec2{60}));
    addParagraph(well, "Text", "Come back tomorrow for more!", stretched({70, 0, 30, 0}), 34);
    hint.tomorrow = well;
}

}  // namespace

DailyRewardsPanel& addCalendarWindow(Node& screen, const DailyRewardsManager& calendar) {
    const Dialog dialog =
        addDialog(screen, "DailyRewards", {.title = "DAILY REWARDS", .size = kWeekDialogSize, .color = kOrange});
    auto& panel = dialog.root.add<DailyRewardsPanel>();
    panel.closeButton = dialog.close;
    dialog.close->onClick.wire(playButtonSound);
    panel.scaleAnimationDuration = 0.9F;
    panel.currentDayScale = 1.04F;

    for (int day = 0; day < kDaysInWeek; ++day) {
        panel.days.push_back(addDay(dialog.body, day, calendar.rewardsForDay.at(day)));
    }
    addFooter(dialog.body, panel);
    panel.coinsEffect = addShower(screen, "DailyShower");
    return panel;
}

}  // namespace blorvik
