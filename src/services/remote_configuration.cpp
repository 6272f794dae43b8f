/*
 * Brings up the online services, fetches the remote configuration, copies it into the switches and
 * then starts the ads, each step called back from the one before. The callbacks hold the kept
 * switches and a flag rather than the component, so they can finish after its scene is gone.
 */
#include "services/remote_configuration.h"

#include "engine/core/log.h"
#include "platform/remote_config/remote_config.h"
#include "services/ads/ads_manager.h"
#include "services/keep_for_run.h"

namespace blorvik {
namespace {

/// Runs `next` once the online services are up or have failed.
void InitializeGameServices(std::function<void()> next) {
    remoteConfig().startOnlineServices([next = std::move(next)](const std::optional<std::string>& failure) {
        if (failure) {
            logError("The online services failed to start: {}", *failure);
        } else {
            logInfo("The online services have started.");
        }
        // Runs after a failure too, so the fetch, and the ads that depend on it, still get their
        // turn.
        next();
    });
}

void OnRemoteConfigFetched(const ConfigResponse& response, RemoteSwitches& switches, Ads_Manager* ads) {
    switch (response.origin) {
        case ConfigOrigin::Remote: logInfo("Using remote configuration values."); break;
        case ConfigOrigin::Cached: logInfo("Using cached configuration values."); break;
        case ConfigOrigin::Default: logInfo("Using default configuration values."); break;
    }
    // The order matters: the switches are read first, the manager's flags are copied from them,
    // and only then is Max initialized, since its setup looks at those flags to decide which ads
    // to leave to AdMob.
    switches.read(response);
    if (ads) {
        ads->isAdmobBanner = switches.AdmobBanner;
        ads->isAdmobMedium = switches.AdmobMediumBanner;
        ads->isAdmobInter = switches.AdmobIntertital;
        ads->isAdmobRewarded = switches.AdmobRewarded;
        ads->isAdmobAppOpen = switches.AdmobAppOpen;
        ads->InitializeMaxlovin();
    }
    logInfo("Fetched value for 'someKey': {}", response.get<std::string>("someKey", "defaultValue"));
}

}  // namespace

RemoteConfigurationSetting::RemoteConfigurationSetting() : switches(keepForRun<RemoteSwitches>()) {}

void RemoteConfigurationSetting::onCreate() {
    // On a second pass the reference names a copy that is about to remove itself; the kept manager takes its place.
    startsAds_ = adsManager != nullptr;
}

void RemoteConfigurationSetting::onStart() {
    instance = switches;
    const auto onFetched = [switches = switches, startsAds = startsAds_](const ConfigResponse& response) {
        // The manager is looked up when the response arrives, not when the fetch begins. If it is
        // null, the switches are still updated but no ads are started.
        OnRemoteConfigFetched(response, *switches, startsAds ? Ads_Manager::instance.get() : nullptr);
    };
    InitializeGameServices([onFetched] { remoteConfig().fetch(UserAttributes{}, AppAttributes{}, onFetched); });
}

}  // namespace blorvik
