/*
 * Creates the services that deal with the platform, and the overlays they draw above the scenes.
 * The ads manager is built first, because the remote configuration is given a reference to it and
 * then hands its switches back. The overlays are screens below the manager's node, layered by the
 * shared sort orders. The toast bubble has no caller here: it follows the desktop device's state
 * on the platform events.
 */
#include "content/startup/platform_services.h"

#include "content/startup/house_ad_screens.h"
#include "content/startup/system_layers.h"
#include "content/ui/ui_kit.h"
#include "engine/engine.h"
#include "platform/desktop_platform.h"
#include "services/ads/ads_manager.h"
#include "services/device/fps_display.h"
#include "services/device/preempt_anrs.h"
#include "services/device/toast.h"
#include "services/remote_configuration.h"
#include "services/review_and_update.h"
#include "services/save_notice.h"

namespace blorvik {
namespace {

using namespace theme;

/// Shows the desktop's toast. Like a phone's, it goes on while the game is paused or held.
class ToastBubble : public Component {
public:
    // Both references are set just after the component is added, and refresh uses them without a
    // test, so they must be filled before the next platform events.
    Ref<Widget> bubble;
    Ref<Text> text;

private:
    void onCreate() override { engine().onPlatformEvents.add(this, &ToastBubble::refresh); }

    void refresh() {
        constexpr float kFadeSeconds = 0.25F;
        constexpr float kPadding = 72;
        const DesktopDevice::Toast& toast = desktop().device.toast;
        bubble->node().setActive(toast.secondsLeft > 0);
        if (toast.secondsLeft <= 0) return;
        // Opaque until the last quarter of a second, then fading in step with the time left: 0.1
        // seconds gives an alpha of 0.4.
        bubble->alpha = std::min(1.0F, toast.secondsLeft / kFadeSeconds);
        text->setText(toast.text);
        // Measured after the text is set, so the bubble fits the current message. Text 500 wide
        // gives a bubble of 572, which leaves 36 on either side.
        bubble->size.x = text->measure(kReferenceSize.x).x + kPadding;
    }
};

void addToast(Node& parent) {
    Node& screen = addScreen(parent, "ToastScreen", sort_order::kToast);
    const BoxStyle style{.radius = kRound, .top = kInk, .border = 3, .borderColor = kWhite};
    // The width of 0 is a placeholder, since refresh sets it from the text before the bubble is
    // seen.
    Node& bubble = addBox(screen, "Toast", pinned(anchor::kBottom, {0, 110}, {0, 64}), style).node();
    auto& toast = screen.add<ToastBubble>();
    toast.bubble = bubble.setActive(false).get<Widget>();
    toast.text = addLabel(bubble, "Text", "", stretched(), 30);
}

// Returns the notice hidden, for the ads manager to hold. Its screen stays active, so switching on
// the card is enough to show it.
Node& addNoAdNotice(Node& parent) {
    Node& screen = addScreen(parent, "NoAdScreen", sort_order::kNoAdNotice);
    Node& notice = addCard(screen, "NoAdLoaded", centered({560, 132}, {0, 150})).node().setActive(false);
    notice.add<PopIn>();
    addIcon(notice, "offline", pinned(anchor::kLeft, {24, 3}, Vec2{88}));
    addParagraph(notice, "Title", "NO AD RIGHT NOW", centered({400, 48}, {52, 24}), 38);
    addParagraph(notice, "Advice", "Check your connection and try again.", centered({410, 34}, {52, -20}), 24);
    return notice;
}

void addFrameRate(Node& parent) {
    const Placement alongTheTop{.anchorMin = anchor::kTopLeft, .pivot = anchor::kTopLeft, .size = {0, 14}};
    Node& node = addGroup(addScreen(parent, "FrameRate", sort_order::kFrameRate), "Label", alongTheTop);
    auto& label = node.add<Text>();
    // The letters are much taller than their box of 14, so shrinking to fit has to stay off or
    // they would come out tiny.
    label.style = {.size = kReferenceSize.y / 10, .align = anchor::kTopLeft, .shrinkToFit = false};
    node.add<fpsDisplay>().label = label;
}

/// What is drawn over every scene hangs below the manager, which lasts, and of which there is only ever one.
Ads_Manager& addAdsManager(Node& root) {
    Node& node = root.addChild("AdsManager");
    auto& ads = node.add<Ads_Manager>();
    ads.MAX_ID = appConfig().max;
    ads.ADMOB_ID = appConfig().admob;
    ads.isShowBanner = true;
    ads.isDoubleBannerBanner = true;
    // The second banner's place is given twice, in two different types. Change both together.
    ads._BannerPosition2 = AdPosition::BottomCenter;
    ads._AdmobBanner2Pos = BannerPos::Bottom;
    ads.NoAdLoaded = addNoAdNotice(node);

    addHouseAdScreens(node);
    addToast(node);
    node.addChild("SaveNotice").add<SaveNotice>();
    if (appConfig().showFrameRate) addFrameRate(node);
    addFocusRing(node, sort_order::kFocusRing);
    return ads;
}

}  // namespace

void addPlatformServices(Node& root) {
    Ads_Manager& ads = addAdsManager(root);
    auto& configuration = root.addChild("RemoteConfiguration").add<RemoteConfigurationSetting>();
    configuration.adsManager = ads;
    // Set before the switches are handed to the ads manager, so that it starts out with this
    // value.
    configuration.switches->InGameIntertitalDealy = 120;
    ads.remoteSetting = configuration.switches;

    root.addChild("ReviewAndUpdate").add<GoogleReviewAndUpdate>();
    root.addChild("ToastUtils").add<ToastUtils>();
    root.addChild("Watchdog").add<PreemptANRs>();
}

}  // namespace blorvik
