#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/ui/image.h"
#include "services/scene_indices.h"

namespace blorvik {

/// The short wait between the choice of a character and that of a mode. It loads nothing.
class DummyLoading : public Component {
public:
    void CloseDummyLoading();
    void ShowIntertital();

private:
    void onEnable() override;
    void onDisable() override;
};

/// The screen that leads into play, with pictures that fade into one another.
class LoadingPanel : public Component {
public:
    int sceneToLoad = kStealScene;
    Ref<Image> bg;
    std::vector<Sprite> bgSprites;
    Ref<Image> blackFadeImage;
    float fadeDuration = 2;  ///< Seconds to black and back.
    int currentImageIndex = 0;
    bool iSShowAD = false;  ///< Asks for an interstitial the next time the panel is shown.

    void LoadGamePlay();
    void LoadMainMenu();
    void hidebbanner();
    /// No app-open ad belongs on this screen.
    void ShowAppOpen() {}

private:
    void onEnable() override;
    Routine cyclePictures();
    Routine fadeTo(float alpha);
};

/// Fills a bar each time its panel is shown, and then moves the panel on.
class LoadingTimer : public Component {
public:
    Ref<Image> bar;
    float duration = 1.6F;
    Event<> onFull;

private:
    void onEnable() override;
    Routine fill();
};

}  // namespace blorvik
