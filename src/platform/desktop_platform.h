#pragma once

#include <filesystem>

#include "platform/ads/house_clients.h"
#include "platform/analytics/analytics_log.h"
#include "platform/app_config.h"
#include "platform/device/desktop_device.h"
#include "platform/event_queue.h"
#include "platform/remote_config/json_remote_config.h"
#include "platform/store/desktop_store.h"

namespace blorvik {

/// Owns the desktop implementation of every platform service. The game sees only their interfaces; the app,
/// the overlay that draws them and the tests that script them come here.
class DesktopPlatform : public Service<DesktopPlatform>, public Object {
public:
    /// Without `usesDesktop` it leaves the browser, the clipboard and the screen saver alone.
    DesktopPlatform(const std::filesystem::path& dataFolder, bool usesDesktop);

    AppConfig config = AppConfig::load();
    EventQueue events;
    DesktopDevice device;
    AnalyticsLog analytics;
    DesktopStore store{events};
    JsonRemoteConfig remoteConfig{config.remoteConfig, events};
    HouseAds ads{events};
    HouseMaxClient max{ads, events};
    HouseAdmobClient admob{ads, events};

private:
    void update();
};

inline DesktopPlatform& desktop() {
    return DesktopPlatform::get();
}

}  // namespace blorvik
