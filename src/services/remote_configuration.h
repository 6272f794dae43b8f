#pragma once

#include "engine/scene/component.h"
#include "services/remote_switches.h"

namespace blorvik {

class Ads_Manager;

/// Fetches the remote switches, and then starts the ad networks. Nothing else starts them.
/// The switches, and a fetch that is under way, outlast the component's scene.
class RemoteConfigurationSetting : public Component {
public:
    /// The switches of the component that started last; null until one has.
    static inline Ref<RemoteSwitches> instance;

    Ref<Ads_Manager> adsManager;
    /// Hold the scene's values until the fetch completes.
    const Ref<RemoteSwitches> switches;

    RemoteConfigurationSetting();

private:
    void onCreate() override;
    void onStart() override;

    bool startsAds_ = false;
};

}  // namespace blorvik
