/*
 * Sets time to normal speed, then advances a bar and its percentage text every frame.
 */
#include "services/startup/loading_bar.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace blorvik {

void LoadingDelayNew::onCreate() {
    setTimeScale(1);
}

void LoadingDelayNew::onEnable() {
    setTimeScale(1);
}

void LoadingDelayNew::onLateUpdate() {
    // At the default 1.2 the bar gains 0.12 a second and is full after about 8.3 seconds.
    SliderBar->setFill(SliderBar->fill() + deltaTime() * 0.1F * Loading_Time);
    if (SliderBar->fill() == 1) {
        loadingText->setText("100");
    } else {
        loadingText->format("<size=25>{}%</size>", std::lround(SliderBar->fill() * 100));
    }
}

}  // namespace blorvik
