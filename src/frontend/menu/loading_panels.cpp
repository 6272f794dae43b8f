/*
 * Runs the menu's waiting screens: ads come and go with the panels, pictures fade through black,
 * and a bar fills and then fires onFull. The routines count real time, so they do not depend on
 * the game clock.
 */
#include "frontend/menu/loading_panels.h"

#include "engine/anim/tween.h"
#include "engine/scene/scenes.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/mode_selection.h"
#include "frontend/panels.h"
#include "services/ads/placements.h"

namespace blorvik {

void DummyLoading::onEnable() {
    showMediumRectangle();
}

void DummyLoading::onDisable() {
    hideMediumRectangles();
}

void DummyLoading::CloseDummyLoading() {
    hideMediumRectangles();
    switchPanel(*this, *MainMenuUIManager::Instance->modeSelectionPannel);
}

void DummyLoading::ShowIntertital() {
    showInterstitial(placement::kSecond);
}

void LoadingPanel::onEnable() {
    // Clears the request while reading it, so one request gives one ad.
    if (std::exchange(iSShowAD, false)) showInterstitial(placement::kThird);
    showMediumRectangle();
    // cyclePictures takes a remainder by the number of pictures, so it must not start without one.
    if (!bgSprites.empty() && blackFadeImage) startRoutine(cyclePictures());
}

Routine LoadingPanel::cyclePictures() {
    constexpr float kStillSeconds = 0.5F;
    for (;;) {
        co_await realSeconds(kStillSeconds);
        co_await fadeTo(1);
        // Swapped while the screen is black, which hides the jump.
        if (bg) bg->sprite = bgSprites[currentImageIndex];
        currentImageIndex = (currentImageIndex + 1) % static_cast<int>(bgSprites.size());
        co_await fadeTo(0);
    }
}

Routine LoadingPanel::fadeTo(float alpha) {
    // Each fade takes half: with fadeDuration 2, one second to black and one back.
    const Tween fade = tweenField(*blackFadeImage, blackFadeImage->color.a, alpha, fadeDuration / 2);
    while (fade.running()) co_await nextFrame();
}

void LoadingPanel::LoadGamePlay() {
    loadSceneInBackground(sceneToLoad);
}

void LoadingPanel::LoadMainMenu() {
    loadSceneInBackground(kMenuScene);
}

void LoadingPanel::hidebbanner() {
    hideMediumRectangles();
}

void LoadingTimer::onEnable() {
    startRoutine(fill());
}

Routine LoadingTimer::fill() {
    // A duration of 0 skips the loop, and with it the division by zero.
    for (float elapsed = 0; elapsed < duration; elapsed += realDeltaTime()) {
        bar->setFill(elapsed / duration);
        co_await nextFrame();
    }
    // The last step in the loop falls short of 1, so the bar is filled before onFull moves on.
    bar->setFill(1);
    onFull();
}

}  // namespace blorvik
