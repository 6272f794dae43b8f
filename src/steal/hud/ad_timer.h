#pragma once

#include <string>

#include "engine/scene/component.h"

namespace blorvik {

class Text;

/// Counts down to the next ad break on the HUD, and asks for a store review once a game has gone on for a while.
class INGAMEADTIMER : public Component {
public:
    static inline Ref<INGAMEADTIMER> Instance;

    Ref<Text> timerText;
    float adInterval = 30;  ///< Seconds; replaced at start.
    float timer = 0;        ///< Seconds left.
    bool isPaused = false;

    void PauseTimer() { isPaused = true; }
    void ResumeTimer() { isPaused = false; }
    void ResetTimer();
    void OnRewardedAdWatched() { ResetTimer(); }
    void OnAdCompleted();
    void ShowAdPanel();
    /// "00:" and the seconds rounded up, also past 59.
    static std::string FormatTime(float seconds);

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
    void onUpdate() override;
    void showTime();

    float lastShownSeconds = -1;
};

}  // namespace blorvik
