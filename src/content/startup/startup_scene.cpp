/*
 * Builds the start-up screen and chooses which of two controllers runs it. The consent panel and
 * the splash are both built hidden and handed on as small bundles of references. The app's
 * configuration picks the controller, which receives both roots and is wired to the panel's
 * buttons. Services come first, then the panels, then the controller, because each step uses what
 * the earlier ones made.
 */
#include "content/startup/startup_scene.h"

#include "content/startup/lasting_services.h"
#include "content/startup/system_layers.h"
#include "content/ui/shared_panels.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "platform/app_config.h"
#include "services/startup/loading_bar.h"
#include "services/startup/startup_controllers.h"
#include "steal/audio_manager.h"

namespace blorvik {
namespace {

using namespace theme;

// Plain references into the scene's nodes, meant for wiring a controller while the scene is being
// built. Don't keep one longer than the nodes.
struct ConsentPanel {
    Node& root;
    Node& links;  ///< A row with room for one more button.
    Button& accept;
    Button& privacy;
};

struct SplashScreen {
    Node& root;
    LoadingDelayNew& bar;
};

/// Loot that bobs round the edges of the screen, behind both panels.
void addFloatingLoot(Node& backdrop) {
    struct Loot {
        std::string_view icon;
        Vec2 at;  ///< As fractions of the screen.
        float size;
    };
    static constexpr Loot kLoot[] = {
        {"creature", {0.10F, 0.76F}, 130}, {"cash", {0.07F, 0.44F}, 92},       {"key", {0.13F, 0.15F}, 100},
        {"star", {0.23F, 0.92F}, 56},      {"crown", {0.90F, 0.78F}, 112},     {"coin", {0.93F, 0.47F}, 76},
        {"star", {0.78F, 0.93F}, 48},      {"lucky_box", {0.88F, 0.17F}, 120},
    };
    // Each piece gets a slightly longer period, from 2.2 for the first to 3.81 for the eighth, so
    // they drift apart instead of bobbing in step.
    float period = 2.2F;
    for (const Loot& loot : kLoot) {
        // Both anchors are the same point, so a piece keeps its size while its place follows the
        // screen's proportions. The first creature sits a tenth of the way across and about three
        // quarters of the way up.
        const Placement placement{.anchorMin = loot.at, .anchorMax = loot.at, .size = Vec2{loot.size}};
        addIcon(backdrop, loot.icon, placement).node().add<Sway>(SwayStyle{.bob = 10, .rock = 8, .period = period});
        period += 0.23F;
    }
}

ConsentPanel addConsentPanel(Node& screen) {
    Node& root = addPage(screen, "ConsentPanel").setActive(false);
    addLogo(root, centered({544, 170}, {0, 246}));

    Node& body = addWindow(root, "WELCOME!", centered({760, 430}, {0, -108})).body;
    addIcon(body, "shield", pinned(anchor::kTopLeft, {14, -18}, Vec2{124}));
    addParagraph(body, "Terms",
                 "Blorvik is free to play because it shows ads. By choosing ACCEPT you agree to see them, and to our "
                 "privacy policy.",
                 pinned(anchor::kTopRight, {-10, -6}, {530, 150}), 30)
        .style.align = anchor::kLeft;

    // Starts 104 above the bottom, which clears the 90 high ACCEPT button by 14. Two buttons of
    // 310 with the gap of 20 take 640 of the 700, so a third would not fit.
    Node& links = addRow(body, "Links", pinned(anchor::kBottom, {0, 104}, {700, 72}), 20);
    Button& privacy = addButton(links, "Privacy", sized({310, 72}), {.text = "PRIVACY POLICY", .color = kBlue});
    Button& accept = addButton(body, "Accept", pinned(anchor::kBottom, {0, 0}, {310, 90}),
                               {.text = "ACCEPT", .icon = "tick", .key = Hotkey::Space});
    accept.node().add<Sway>(SwayStyle{.pulse = 0.025F});
    // Wires just the sound. The action is added by whichever controller is chosen, so a click does
    // both.
    for (Button* button : {&privacy, &accept}) button->onClick.wire(playButtonSound);
    return {root, links, accept, privacy};
}

SplashScreen addSplashScreen(Node& screen) {
    Node& root = addPage(screen, "SplashScreen").setActive(false);
    auto& jingle = root.add<AudioSource>();
    jingle.clip = Sound{"ui/logo"};
    // Read once, while the scene is built, so a later change of the setting does not reach the
    // jingle. The page is inactive by now, so the jingle waits until the splash is shown.
    jingle.playWhenEnabled = kSoundsEnabled.get() == 1;

    Node& title = addGroup(root, "Title", centered({800, 250}, {0, 90}));
    title.add<PopIn>();
    addLogo(title, stretched());
    addLabel(root, "Tagline", "STEAL THEM ALL. ESCAPE THE HOUSE!", centered({760, 56}, {0, -80}), 38, kYellow);

    auto& bar = root.add<LoadingDelayNew>();
    bar.SliderBar = addProgressBar(root, "Progress", centered({620, 48}, {0, -200}));
    bar.SliderBar->setFill(0);
    // Hung on the parent of the filling image, so the percentage is centred on the whole bar and
    // not on the part that is filled.
    bar.loadingText = addLabel(*bar.SliderBar->node().parent(), "Percent", "", stretched(), 25);
    addLabel(root, "Loading", "LOADING...", centered({400, 40}, {0, -252}), 26);
    return {root, bar};
}

void addSplashScript(Node& node, const ConsentPanel& consent, const SplashScreen& splash) {
    auto& controller = node.add<Splash_Script>();
    controller.Consent_Panel = consent.root;
    controller.Splash_Screen = splash.root;
    consent.accept.onClick.wire(controller, &Splash_Script::Splash);
    consent.privacy.onClick.wire(controller, &Splash_Script::Privacy_Policy);
}

void addConsentFirstController(Node& node, const ConsentPanel& consent, const SplashScreen& splash) {
    auto& controller = node.add<AdsConsentFirstController>();
    controller.consentadPanel = consent.root;
    controller.userSplash = splash.root;
    consent.accept.onClick.wire(controller, &AdsConsentFirstController::Okbutton);
    consent.privacy.onClick.wire(controller, &AdsConsentFirstController::PrivacyOpen);
    // Only this controller offers the button, so it is added here, in the room the consent panel
    // left in its row, and not with the panel itself.
    Button& moreGames = addButton(consent.links, "MoreGames", sized({310, 72}), {.text = "MORE GAMES", .color = kBlue});
    onTap(moreGames, {controller, &AdsConsentFirstController::MoreGamesOpen});
    splash.bar.Loading_Time = 1.5F;  // This controller hands over two seconds sooner.
}

}  // namespace

void buildStartupScene(Node& root) {
    // Goes first, so that the audio and ads managers exist before the buttons and the controller
    // that may need them.
    addLastingServices(root);

    Node& screen = addScreen(root, "StartupScreen", sort_order::kStartup);
    // Added before the panels, which keeps the loot behind them.
    addFloatingLoot(addBackdrop(screen, "Backdrop"));
    const ConsentPanel consent = addConsentPanel(screen);
    const SplashScreen splash = addSplashScreen(screen);

    // Exactly one controller is added to this node, so the consent buttons are never wired to
    // both. The two functions must keep the same signature, since the choice between them is made
    // by function pointer.
    Node& controller = root.addChild("StartupController");
    controller.add<GameId>().gameid = appConfig().gameId;
    (appConfig().splashAsksForAd ? addSplashScript : addConsentFirstController)(controller, consent, splash);
}

}  // namespace blorvik
