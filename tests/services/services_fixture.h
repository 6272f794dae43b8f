#pragma once

#include <fstream>
#include <sstream>

#include "platform/desktop_platform.h"
#include "services/ads/ads_manager.h"
#include "support/harness.h"

namespace blorvik {

/// The real services, with switches of the test's own in place of the bundled ones.
class ServicesHarness : public Harness {
public:
    /// `switches` names those that are on, with spaces between them.
    void serve(const std::string& switches) {
        const std::filesystem::path file = dataFolder() / "served.json";
        std::ofstream json(file);
        std::istringstream names(switches);
        json << '{';
        for (std::string name; names >> name;) json << '"' << name << "\": true, ";
        json << "\"someKey\": \"served\"}";
        desktop().config.remoteConfig.address = file;
    }

    void begin(const std::string& switches) {
        serve(switches);
        startServices();
        waitForAds();
    }

    Ads_Manager& ads() { return *Ads_Manager::instance; }

    /// The network of the full-screen ad that is about to open, if one is.
    std::optional<AdNetwork> opened() {
        return adOpens() ? std::optional(houseAds().fullScreen()->network) : std::nullopt;
    }

    int rewards = 0;
    Action reward() {
        return Action::unowned([this] { ++rewards; });
    }
};

inline constexpr AdNetwork kMax = AdNetwork::Max;
inline constexpr AdNetwork kAdmob = AdNetwork::Admob;
inline constexpr std::optional<AdNetwork> kNoAd;

inline HouseAds::Stock& stock(AdNetwork network, AdFormat format) {
    return houseAds().stock(network, format);
}

}  // namespace blorvik
