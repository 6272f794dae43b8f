/*
 * Builds the start menu, where a game is continued or begun anew, and the scene that loads with a
 * progress bar. In the start menu the buttons and sliders report to one `MainMenu`, and both start
 * buttons also bring up a loading page. In the loading scene a `SceneLoader` is given the bar and
 * the name of the scene to go to.
 */
#include "content/escape_menu/escape_menus.h"
#include "content/escape_menu/menu_parts.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "escape/menus/start_menu.h"
#include "services/scene_indices.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr Vec2 kWideButton{440, 92};

Slider& addSetting(Node& column, std::string_view name, std::string_view icon, MainMenu& menu) {
    Node& row = addBox(column, std::string(name) + "Row", sized({kWideButton.x, 84}), wellBox()).node();
    addIcon(row, icon, pinned(anchor::kLeft, {14, 0}, Vec2{60}));
    Slider& slider = addSlider(row, name, pinned(anchor::kRight, {-36, 0}, {296, kTouchSize}));
    // `Configure` takes no value, so the new one is dropped here. Both sliders end in this same
    // call.
    slider.onChanged.wire(menu, [&menu](float) { menu.Configure(); });
    return slider;
}

/// The loading page fills the two seconds that the menu waits, and keeps a second choice from being made.
void wireStart(Button& button, MainMenu& menu, int state, const EscapeLoadingPage& loading) {
    // The state, `kContinue` or `kNewGame`, is all that sets the two start buttons apart.
    onTap(button, {menu, [&menu, state] { menu.StartGame(state); }});
    button.onClick.wire(shows(loading.root));
    // `loading` is a local of the caller, but its `bar` is a reference, so the capture binds to
    // the image in the scene and outlives the struct.
    button.onClick.wire(loading.bar, [&bar = loading.bar] {
        tweenProgress(bar, MainMenu::kLeaveSeconds, [&bar](float done) { bar.setFill(done); });
    });
}

void addWaysOut(Node& page, MainMenu& menu) {
    onTap(addBackButton(page), [] { loadScene("EscapeMenu"); });
    // Two buttons of 96 and a gap of 22 take 214 of the 300, lined up from the left.
    Node& row =
        addRow(page, "WaysOut", pinned(anchor::kBottomLeft, {kMargin + 6, kMargin + 4}, {300, 92}), 22, anchor::kLeft);
    onTap(addIconButton(row, "Home", sized({96, 92}), {.text = "HOME", .icon = "home", .color = kBlue}),
          [] { loadScene(kMenuScene); });
    onTap(addIconButton(row, "Quit", sized({96, 92}), {.text = "QUIT", .icon = "exit", .color = kRed}),
          {menu, &MainMenu::QuitGame});
}

}  // namespace

void buildStartMenuScene(Node& root) {
    auto& menu = root.addChild("MenuHub").add<MainMenu>();
    menu.levelSceneName = "House";
    addBedroomBackdrop(root);

    Node& screen = addScreen(root, "MenuScreen");
    Node& page = addPage(screen, "StartPage");
    addWaysOut(page, menu);
    // Made before the start buttons, whose taps are wired to its root and its bar.
    const EscapeLoadingPage loading = addEscapeLoadingPage(screen, "GET READY...");
    loading.root.setActive(false);

    const Window window = addWindow(page, "YOUR ESCAPE", centered({540, 520}, {310, -42}), kOrange);
    // A tall screen has the window in the middle, above the boy, whom it would cover lower down.
    whenTall(window.frame, {.shift = {-310, 290}});
    Node& body = window.body;
    // Two buttons of 92, two settings of 84 and three gaps of 18 make 406, which has to fit in the
    // body of a window 520 tall.
    Node& column = addColumn(body, "Choices", stretched(), 18);
    menu.continueButton =
        addButton(column, "Continue", sized(kWideButton), {.text = "CONTINUE", .icon = "play", .key = Hotkey::Space});
    wireStart(*menu.continueButton, menu, MainMenu::kContinue, loading);
    wireStart(addButton(column, "NewGame", sized(kWideButton), {.text = "NEW GAME", .icon = "restart", .color = kBlue}),
              menu, MainMenu::kNewGame, loading);

    menu.volumeSlider = addSetting(column, "Volume", "sound", menu);
    // Comes on top of the call to `Configure`, so the volume is heard while the slider moves.
    menu.volumeSlider->onChanged.wire([](float volume) { audio().setMasterVolume(volume); });
    menu.sensitivitySlider = addSetting(column, "Sensitivity", "eye", menu);
    setSensitivityRange(*menu.sensitivitySlider);
}

void buildLoadScene(Node& root) {
    auto& loader = root.addChild("Loader").add<SceneLoader>();
    loader.mainMenuSceneName = "MainMenu";
    // The page stays active, unlike in the start menu, as it is all this scene shows.
    loader.loadingBar = addEscapeLoadingPage(addScreen(root, "LoadingScreen")).bar;
}

}  // namespace blorvik
