/*
 * Assembles panels out of the kit's builders and hands the finished buttons, texts and sliders to
 * frontend components through their reference fields. The builders return what the caller still
 * has to wire or place, such as a close button or the outer node of a pill. The shower is the one
 * panel with motion of its own: its node starts hidden, and activating it starts the fall of the
 * drops under it.
 */
#include "content/ui/shared_panels.h"

#include "engine/core/random.h"
#include "frontend/coins.h"
#include "frontend/menu/settings_panel.h"
#include "frontend/money_display.h"
#include "steal/audio_manager.h"

namespace blorvik {
namespace {

using namespace theme;

/// Drops its node from above the screen to below it, tumbling.
class Falling : public Component {
public:
    // The members are initialised in the order of their declaration, so the stream is drawn for
    // the delay, the spin and the duration in turn. The slowest drop is done after 0.8 + 1.2 = 2
    // seconds.
    explicit Falling(RandomStream& random)
        : delay_(random.nextFloat(0, 0.8F)),
          spin_(random.nextFloat(-260, 260)),
          seconds_(random.nextFloat(0.9F, 1.2F)) {}

private:
    // Restarts the clock and places the node at once, so that a shower shown again does not begin
    // with its icons where the last fall left them.
    void onEnable() override {
        shownAt_ = realTime();
        onUpdate();
    }

    void onUpdate() override {
        // The time is negative until the delay has passed, and the clamp then holds the icon above
        // the screen. With a delay of 0.5 and a duration of 1, one second after showing gives t =
        // 0.5, an eased 0.5 * 0.7 = 0.35 and a height of 1.1 - 1.2 * 0.35 = 0.68.
        const float t = clamp01((static_cast<float>(realTime() - shownAt_) - delay_) / seconds_);
        auto& widget = node().require<Widget>();
        widget.anchorMin.y = widget.anchorMax.y = blend(1.1F, -0.1F, t * (0.4F + 0.6F * t));
        node().setLocalRotation(euler(0, 0, spin_ * t));
    }

    float delay_;
    float spin_;
    float seconds_;
    double shownAt_ = 0;
};

struct SwitchPair {
    Button& turnOn;
    Button& turnOff;
};

/// Two buttons in one place. Each shows the state that it leaves.
SwitchPair addSwitch(Node& row, const std::string& name, const std::string& icon, std::string_view caption) {
    Node& cell = addGroup(row, name, sized({160, 150}));
    addParagraph(cell, "Caption", caption, pinned(anchor::kTop, {0, 0}, {160, 36}), 28);
    const Placement at = pinned(anchor::kBottom, {0, 6}, {124, 104});
    // Both buttons take the same placement, so they cover each other until one of them is hidden.
    return {addIconButton(cell, name + "On", at, {.text = "OFF", .icon = icon + "_off", .color = kGrey}),
            addIconButton(cell, name + "Off", at, {.text = "ON", .icon = icon})};
}

}  // namespace

void onTap(Button& button, Action action) {
    button.onClick.wire(playButtonSound);
    button.onClick.wire(std::move(action));
}

// No click handler is attached here, so the page that asks for the button has to wire it.
Button& addPlayButton(Node& page) {
    Button& play = addButton(page, "Play", pinned(anchor::kBottom, {0, kMargin + 6}, {310, 112}),
                             {.text = "PLAY", .icon = "play", .color = kYellow, .key = Hotkey::Space});
    play.node().add<Shine>();
    play.node().add<Sway>(SwayStyle{.pulse = 0.025F});
    return play;
}

// The updater sits on the label, but the caller gets the label's parent, the pill, so that moving
// or hiding it takes the icon along.
Node& addMoneyDisplay(Node& parent, const Placement& placement) {
    Text& text = addPill(parent, "Money", "cash", "", placement);
    text.node().add<MoneyUpdater>().moneyText = text;
    return *text.node().parent();
}

Node& addCoinsDisplay(Node& parent, const Placement& placement) {
    Text& text = addPill(parent, "Coins", "coin", "", placement);
    text.node().add<CoinsDisplay>().text = text;
    return *text.node().parent();
}

Node& addShower(Node& parent, std::string_view name, std::string_view icon) {
    constexpr int kDrops = 32;
    Node& shower = addGroup(parent, name).setActive(false);
    // The fixed seed gives the same rain in every run. Each drop draws its size first and then the
    // three values of its fall, so an added draw changes all the drops after it.
    RandomStream random(7);
    for (int i = 0; i < kDrops; ++i) {
        // Spreads the drops evenly, each in the middle of its own column: the first at 0.5 / 32 =
        // 0.016 of the width, the last at 31.5 / 32 = 0.984. The height given here is replaced as
        // soon as the fall starts.
        const Vec2 above{(static_cast<float>(i) + 0.5F) / kDrops, 1};
        const Placement at{.anchorMin = above, .anchorMax = above, .size = Vec2{random.nextFloat(56, 96)}};
        addIcon(shower, icon, at).node().add<Falling>(random);
    }
    return shower;
}

SettingsDialog addSettingsDialog(Node& parent, bool wayHome) {
    // The window's insets take 90 units of height, so 400 leaves a body of 310, and the
    // sensitivity box ends 180 + 122 = 302 down. The menu button needs the further 100.
    const Dialog dialog =
        addDialog(parent, "SettingsPanel", {.title = "SETTINGS", .size = {600, wayHome ? 500 : 400}, .besideAd = true});
    auto& panel = dialog.root.add<SettingPannel>();

    Node& switches = addRow(dialog.body, "Switches", pinned(anchor::kTop, {0, -4}, {540, 150}), 16);
    const SwitchPair sounds = addSwitch(switches, "Sounds", "sound", "Sounds");
    const SwitchPair music = addSwitch(switches, "Music", "music", "Music");
    const SwitchPair vibration = addSwitch(switches, "Vibration", "vibration", "Vibration");
    panel.SoundsOnButton = sounds.turnOn;
    panel.SoundOffButton = sounds.turnOff;
    panel.MusicOnButton = music.turnOn;
    panel.MusicOffButton = music.turnOff;
    panel.vibrationOnButton = vibration.turnOn;
    panel.vibrationOffButton = vibration.turnOff;
    // Just the vibration pair is wired here. The sound and music pairs are handed to the panel
    // through its fields alone.
    vibration.turnOn.onClick.wire(panel, &SettingPannel::OnVibrationOnClick);
    vibration.turnOff.onClick.wire(panel, &SettingPannel::OnVibrationOffClick);

    Node& well = addBox(dialog.body, "Look", pinned(anchor::kTop, {0, -180}, {530, 122}), wellBox()).node();
    addParagraph(well, "Caption", "Look sensitivity", pinned(anchor::kTop, {0, -8}, {400, 36}), 28);
    panel.sensitivty = addSlider(well, "Sensitivity", pinned(anchor::kBottom, {0, 4}, {440, kTouchSize}));

    if (wayHome) {
        addButton(dialog.body, "MainMenu", pinned(anchor::kBottom, {0, 2}, {320, 84}),
                  {.text = "MAIN MENU", .icon = "home", .color = kOrange})
            .onClick.wire(panel, &SettingPannel::Backtomainmenu);
    }
    // Relies on the dialog being closable, since addDialog gives a null close button otherwise.
    return {panel, *dialog.close};
}

// The measures depend on each other: the picture ends 12 + 136 = 148 below the top and the text
// starts at 156, while the row reaches 86 above the foot and the text stops at 96.
Node& addMessage(const Dialog& dialog, std::string_view icon, std::string_view text) {
    addRays(dialog.body, pinned(anchor::kTop, {0, 34}, Vec2{230}));
    addIcon(dialog.body, icon, pinned(anchor::kTop, {0, -12}, Vec2{136})).node().add<Sway>(SwayStyle{.bob = 4});
    addParagraph(dialog.body, "Message", text, stretched({10, 156, 10, 96}), 32);
    return addRow(dialog.body, "Choices", pinned(anchor::kBottom, {0, 2}, {540, 84}), 20);
}

AdBreakNotice addAdBreakNotice(Node& parent) {
    const Dialog dialog = addDialog(parent, "AdBreakNotice",
                                    {.title = "AD BREAK", .size = {600, 440}, .color = kPurple, .besideAd = true});
    Node& choices = addMessage(dialog, "clock", "Time for a short break!\nYour Blorviks keep earning.");
    return {dialog, addAdButton(choices, "WatchAd", sized({300, 84}), "WATCH AD")};
}

}  // namespace blorvik
