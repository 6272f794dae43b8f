/*
 * Advances the desktop services once for each platform event of the engine.
 */
#include "platform/desktop_platform.h"

#include "engine/engine.h"

namespace blorvik {

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder, bool usesDesktop)
    : device(usesDesktop), analytics(dataFolder) {
    engine().onPlatformEvents.add(this, &DesktopPlatform::update);
}

void DesktopPlatform::update() {
    const float elapsed = realDeltaTime();
    device.update(elapsed);
    remoteConfig.update();
    // Delivered before the ads update, so what the ads post there waits for the next frame.
    events.deliver(elapsed);
    ads.update(elapsed);
}

const AppConfig& appConfig() {
    return desktop().config;
}

}  // namespace blorvik
