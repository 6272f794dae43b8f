/*
 * Puts together the rewards screen: a menu with three doors, the quest, gift and wheel windows
 * behind them, and the host, quest manager and sounds they work with. The builders here create
 * nodes, fill in the fields of the window components and wire the buttons to them; the windows'
 * own logic lives in those components. Main is the hub: the menu calls its handlers, and it holds
 * a reference to each window. Later siblings lie over earlier ones, so the order of building is
 * also the order of depth.
 */
#include "content/rewards/rewards_scene.h"

#include "content/rewards/day_card.h"
#include "content/rewards/prize_popup.h"
#include "content/rewards/wheel_window.h"
#include "content/ui/shared_panels.h"
#include "engine/anim/tween.h"
#include "frontend/rewards/host.h"
#include "frontend/rewards/quests.h"
#include "frontend/rewards/sign_up_rewards.h"
#include "frontend/rewards/sound_controller.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"

namespace blorvik {
namespace {

using namespace theme;
using namespace Korvanne;

constexpr float kButtonHeight = 80;
constexpr Vec2 kQuestDialogSize{1120, 584};
constexpr Vec2 kQuestRowSize{780, 112};

// One entry for each of the kDaysInWeek cells that addGiftWindow builds, in the same order. The
// last number counts the days from 1, while the cells count from 0, so the chest numbered 7 goes
// with cell 6.
std::vector<DailyRewardsWindow::RewardData> signUpRewards() {
    return {{"icons/coin", 100, 1}, {"icons/gem", 5, 2},  {"icons/coin", 250, 3}, {"icons/blue_stone", 3, 4},
            {"icons/key", 1, 5},    {"icons/gem", 15, 6}, {"icons/chest", 3, 7}};
}

// The number of steps is written twice, once as a value and once in the text, so "Bonk 3 rivals"
// and its 3 have to change together. Two goals serve two quests each: finishing a mission counts
// for quests 0 and 4, so one goal button stands in for both.
std::vector<Korvanne::QuestManager::Quest> quests() {
    using enum QuestGoals;
    using enum Korvanne::QuestManager::RewardItem::Type;
    return {{0, COMPLETE_MISSION, 1, "Finish a mission", {COIN, "icons/coin", 100}},
            {1, DESTROY_ENEMY, 3, "Bonk 3 rivals", {GEM, "icons/gem", 5}},
            {2, UPGRADE_HERO, 2, "Upgrade your hero twice", {BLUE_STONE, "icons/blue_stone", 2}},
            {3, COLLECT_DAILY_REWARDS, 1, "Collect a daily gift", {KEY, "icons/key", 1}},
            {4, COMPLETE_MISSION, 5, "Finish 5 missions", {GEM, "icons/gem", 20}},
            {5, DESTROY_ENEMY, 10, "Bonk 10 rivals", {COIN, "icons/coin", 500}}};
}

/// The wheel closes without telling the host, which would leave the screen empty.
class MenuAfterWheel : public Component {
    void onLateUpdate() override {
        // Needs SpinWheelWindow to be set before the first late update, which buildRewardsScene
        // sees to.
        const bool open = Main::instance->SpinWheelWindow->isLive();
        // Acts just on the frame where the wheel goes from open to closed. The exchange stores the
        // new state whatever the outcome, so the call is made once per closing, and a wheel that
        // begins hidden does not set it off.
        if (std::exchange(wasOpen_, open) && !open) Main::instance->ShowSpinWheelWindow(false);
    }

    bool wasOpen_ = false;
};

template <class Owner, class Handler>
Button& wireClick(Button& button, Owner& owner, Handler handler) {
    // The owner is bound by reference and so must live as long as the button can be tapped.
    onTap(button, {owner, handler});
    return button;
}

void addSoundPlayer(Node& root) {
    constexpr int kSlots = 4;
    auto& player = root.addChild("Sounds").add<SoundController>();
    player.AudioListenerObject = player.node();
    player.sounds = {Sound{"ui/collection"}};
    for (int i = 0; i < kSlots; ++i) {
        auto& source = player.node().add<AudioSource>();
        // The setting is read here once, while the scene is being built.
        source.mute = kSoundsEnabled.get() != 1;
        player.audioSourceSlots.emplace_back(source);
    }
}

// The row holds three cards of 280 with gaps of 40, which makes 920 of its 1000. On a tall screen
// two columns take 2 * 280 + 40 = 600 across, and two rows take 2 * 320 + 40 = 680, which is
// exactly the size given there.
void addMenu(Node& screen, Main& host) {
    Node& page = addPage(screen, "HostMenu");
    // Two to a row on a tall screen, with the logo higher.
    whenTall(addLogo(page, centered({520, 160}, {0, 200})).node(), {.shift = {0, 180}});
    Node& row = addRow(page, "Windows", centered({1000, 320}, {0, -90}), 40);
    whenTall(row, {.size = {600, 680}, .columns = 2});
    const auto addDoor = [&](std::string_view name, const ButtonLook& look, void (Main::*open)()) {
        Node& card = wireClick(addCardButton(row, name, sized({280, 320}), look.color), host, open).node();
        addRays(card, centered(Vec2{280}, {0, 30}), kWhite);
        addIcon(card, look.icon, centered(Vec2{180}, {0, 36})).node().add<Sway>(SwayStyle{.bob = 4});
        addLabel(card, "Label", look.text, pinned(anchor::kBottom, {0, 28}, {250, 60}), 44);
    };
    addDoor("Gifts", {.text = "DAILY GIFTS", .icon = "gift", .color = kYellow}, &Main::OnClickDailyRewardsButton);
    addDoor("Quests", {.text = "QUESTS", .icon = "quests", .color = kPink}, &Main::OnClickQuestButton);
    addDoor("Spin", {.text = "LUCKY SPIN", .icon = "wheel", .color = kTeal}, &Main::OnClickSpinwheelButton);
    host.MainMenu = page;
}

/// It takes the touches, so that a second claim cannot be cut short by the end of the first.
PrizePopup addClaimPopup(Node& window) {
    const PrizePopup popup = addPrizePopup(window, {.heading = "CLAIMED!"});
    // addPrizePopup lets touches through, which suits the wheel; here that is turned round.
    popup.root.require<Widget>().blocksTouches = true;
    return popup;
}

// Gives the item its three looks. The green panel and the spotlight both go in the backing, under
// the prize, and the spotlight is added second so that it covers the green. The claimed stamp goes
// on the card itself, over the prize.
DailyRewardItem& addGiftCell(Node& body, int day) {
    const DayCard card = addDayCard(body, day);
    auto& cell = card.root.add<DailyRewardItem>();
    cell.Icon = card.icon;
    cell.CountText = card.amount;
    cell.DayPanel = card.header;
    cell.GreenPanel = addCard(card.backing, "Ready", stretched(), kGreen).node();
    cell.Glow = addSpotlight(card);
    cell.TickMark = addClaimedStamp(card);
    return cell;
}

// Returns the close button, already wired to the window, so that the caller can hang more on the
// closing of the gifts.
Button& addGiftWindow(Node& screen, Main& host) {
    const Dialog dialog =
        addDialog(screen, "GiftWindow", {.title = "DAILY GIFTS", .size = kWeekDialogSize, .color = kOrange});
    auto& window = dialog.root.add<DailyRewardsWindow>();
    host.DailyRewardsWindow = window;
    window.rewards = signUpRewards();
    // Cells are added in the order of the days, so a cell and its reward share an index.
    for (int day = 0; day < kDaysInWeek; ++day) window.rewardItemComponents.emplace_back(addGiftCell(dialog.body, day));

    Node& row = addRow(dialog.body, "Choices", pinned(anchor::kBottom, {0, 0}, {834, kButtonHeight}), 20);
    const Vec2 size{264, kButtonHeight};
    wireClick(addButton(row, "Reset", sized(size), {.text = "RESET", .icon = "restart", .color = kRed}), host,
              &Main::OnClickResetDailyRewardsButton);
    wireClick(addButton(row, "NextDay", sized(size), {.text = "NEXT DAY", .icon = "skip", .color = kBlue}), host,
              &Main::OnClickNextButton);
    window.ClaimButton = addButton(row, "Claim", sized(size), {.text = "CLAIM", .icon = "gift", .key = Hotkey::Space});
    window.ClaimButton->onClick.wire(window, &DailyRewardsWindow::OnClickClaimButton);

    // Added after the cards and buttons so that it covers them, and under the dialog's root so
    // that it goes away with the window.
    const PrizePopup popup = addClaimPopup(dialog.root);
    window.ResultPanel = popup.root;
    window.ResultIcon = popup.icon;
    window.ResultCount = popup.count;
    return wireClick(*dialog.close, window, &DailyRewardsWindow::OnClickCloseButton);
}

// Both addGoalButtons and nudgeGoalButton go through this name, which is how a row finds its
// button. It depends on the goal alone, so quests with the same goal lead to the same button.
std::string goalButtonName(QuestGoals goal) {
    return fmt::format("Goal {}", static_cast<int>(goal));
}

/// There is no game behind these quests, so GO points at the button that stands in for it.
void nudgeGoalButton(QuestItem& row) {
    Node& button = QuestWindow::instance->node().require(goalButtonName(row.GetQuest()->goal));
    // A second tap may come while the button is still swinging. Stopping the old tween and going
    // back to scale 1 keeps the next punch from starting at a stretched size and leaving the
    // button that way.
    killTweens(button);
    punchScale(button.setLocalScale(1), Vec3{0.14F}, 0.6F, 6);
}

void addQuestProgress(Node& card, QuestItem& row) {
    Node& bar = addGroup(card, "Progress", pinned(anchor::kLeft, {126, -18}, {420, 36}));
    auto& slider = bar.add<Slider>();
    // The slider just shows progress; the player cannot drag it.
    slider.interactable = false;
    slider.fill = addProgressBar(bar, "Track", stretched());
    row.ProgressText = addLabel(bar, "Steps", "", stretched(), 26);
    row.ProgressBar = bar.add<Korvanne::ProgressBar>();
    row.ProgressBar->slider = slider;
}

// The recipe for one row, which addQuestWindow hands over as the prefab, so it runs once for each
// row made and must not rely on anything but the card it is given. Texts and pictures stay empty
// until the row gets its quest.
void buildQuestRow(Node& card) {
    card.add<Widget>().place(sized(kQuestRowSize));
    auto& row = card.add<QuestItem>();
    row.BG = card.add<Image>();
    row.BG->box = raisedBox(kPaper);
    row.ClaimedColor = rgb(0xc9f5b8);

    Node& slot = addBox(card, "Reward", pinned(anchor::kLeft, {16, 3}, {94, 82}), wellBox(16)).node();
    // Above the count, which would hide the bottom of a coin or a gem.
    row.RewardIcon = addPicture(slot, "Picture", {}, centered(Vec2{56}, {0, 11}));
    row.RewardCountText = addLabel(slot, "Count", "", pinned(anchor::kBottom, {0, -4}, {90, 36}), 28);
    row.DescriptionText = addParagraph(card, "Description", "", pinned(anchor::kLeft, {128, 25}, {430, 40}), 31);
    row.DescriptionText->style.align = anchor::kLeft;
    addQuestProgress(card, row);

    // GO, CLAIM and the tick share this one spot, and the "CLAIMED" label stands where the
    // progress bar is. The row therefore has to show one state at a time.
    const Placement action = pinned(anchor::kRight, {-18, 3}, {190, kTouchSize});
    row.GoButton =
        wireClick(addButton(card, "Go", action, {.text = "GO", .color = kBlue}), row, &QuestItem::OnClickGoButton);
    // A second listener on GO, beside the row's own. It reads the row's quest when tapped, not
    // now, since the row has none yet.
    row.GoButton->onClick.wire(row, [&row] { nudgeGoalButton(row); });
    row.ClaimButton = addButton(card, "Claim", action, {.text = "CLAIM"});
    row.ClaimButton->node().add<Shine>();
    row.ClaimButton->onClick.wire(row, &QuestItem::OnClickClaimButton);
    row.ClaimButton->onClick.wire([] { SoundController::instance->PlaySoundEffect("collection", false, 1); });

    Node& claimed = addGroup(card, "Claimed");
    addLabel(claimed, "Label", "CLAIMED", pinned(anchor::kLeft, {126, -18}, {200, 40}), 30, kGreen).style.align =
        anchor::kLeft;
    addIcon(claimed, "tick_badge", action);
    row.ClaimedLabel = claimed;
}

DataList& addQuestList(Node& body) {
    // The 250 kept free at the right holds the column of goal buttons, 234 wide, and a gap of 16.
    Node& well = addBox(body, "Well", stretched({0, 0, 250, 0}), wellBox()).node();
    Node& frame = addGroup(well, "Scroll", stretched({0, 4, 0, 4}));
    // The rows are moved inside this frame as they scroll, and without clipping they would be
    // drawn beyond the well.
    frame.require<Widget>().clips = true;
    Node& rows = addColumn(frame, "QuestList", pinned(anchor::kTop, {0, 0}, kQuestRowSize), 14, anchor::kTop);
    rows.require<Layout>().style.padding = {0, 10, 0, 10};
    frame.add<ScrollView>().content = rows.get<Widget>();
    return rows.add<DataList>();
}

void addGoalButtons(Node& body, Main& host, QuestWindow& window) {
    Node& column = addColumn(body, "Goals", pinned(anchor::kRight, {0, 0}, {234, 490}), 12);
    addParagraph(column, "Caption", "Try it out", sized({234, 36}));
    const auto add = [&](const std::string& name, const ButtonLook& look, void (Main::*handler)()) {
        // The handler changes the progress and Refresh then brings the open list up to date, so
        // each goal button carries both.
        wireClick(addButton(column, name, sized({234, kTouchSize}), look), host, handler)
            .onClick.wire(window, &QuestWindow::Refresh);
    };
    using enum QuestGoals;
    add(goalButtonName(COMPLETE_MISSION), {"MISSION", "flag", kTeal}, &Main::OnClickFinishMission);
    add(goalButtonName(DESTROY_ENEMY), {"BONK", "swing", kTeal}, &Main::OnClickKillEnemy);
    add(goalButtonName(UPGRADE_HERO), {"UPGRADE", "bolt", kTeal}, &Main::OnClickUpgradeHero);
    add(goalButtonName(COLLECT_DAILY_REWARDS), {"GIFTS", "gift", kTeal}, &Main::OnClickCollectDailyRewards);
    add("Reset", {"RESET", "restart", kRed}, &Main::OnClickResetQuest);
}

QuestWindow& addQuestWindow(Node& screen, Main& host) {
    const Dialog dialog =
        addDialog(screen, "QuestWindow", {.title = "QUESTS", .size = kQuestDialogSize, .color = kPink});
    // The component comes before the list and the goal buttons, because they are wired to it or
    // stored in it.
    auto& window = dialog.root.add<QuestWindow>();
    host.QuestWindow = window;
    wireClick(*dialog.close, window, &QuestWindow::Close);
    window.QuestItemPrefab = {"Quest", buildQuestRow};
    window.DataList = addQuestList(dialog.body);
    addGoalButtons(dialog.body, host, window);

    const PrizePopup popup = addClaimPopup(dialog.root);
    window.RewardClaimingPanel = popup.root;
    window.RewardClaimingIcon = popup.icon;
    window.RewardClaimingCount = popup.count;
    return window;
}

}  // namespace

// The host, the quests and the sounds come before the windows that use them. On the screen the
// backdrop goes in first, then the menu, the quests, the gifts and the wheel, so the gifts open
// over the quests.
void buildRewardsScene(Node& root) {
    auto& host = root.addChild("Host").add<Main>();
    host.node().add<MenuAfterWheel>();
    root.addChild("QuestManager").add<Korvanne::QuestManager>().quests = quests();
    root.addChild("SettingsFlusher").add<SettingsFlusher>();
    addSoundPlayer(root);

    Node& screen = addScreen(root, "RewardsScreen");
    addBackdrop(screen, "Backdrop");
    addMenu(screen, host);
    QuestWindow& questWindow = addQuestWindow(screen, host);
    // The gifts can be opened over the quests, and a claim there counts for one of them.
    addGiftWindow(screen, host).onClick.wire(questWindow, [&questWindow] {
        // Without this test, closing the gifts from the menu would bring up the quests.
        if (questWindow.isLive()) Main::instance->OnClickQuestButton();
    });
    host.SpinWheelWindow = addWheelWindow(screen);
}

}  // namespace blorvik
