/*
 * Smooths the frame time and writes it to the label on each update.
 */
#include "services/device/fps_display.h"

#include "engine/core/lifecycle.h"
#include "engine/ui/text.h"

namespace blorvik {

void fpsDisplay::onUpdate() {
    constexpr float kSmoothing = 0.1F;
    constexpr int kTargetFrameRate = 300;
    // Moves a tenth of the way to the new value: from 0.020, a 0.010 frame gives 0.019, shown as
    // 19.0 ms.
    deltaTime += (blorvik::deltaTime() - deltaTime) * kSmoothing;
    lifecycle().targetFrameRate = kTargetFrameRate;
    label->format("{:.1F} ms ({:.0F} fps)", deltaTime * 1000, 1 / deltaTime);
}

}  // namespace blorvik
