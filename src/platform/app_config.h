#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace blorvik {

/// The Max network's SDK key and unit ids.
struct MaxId {
    std::string sdkKey;
    std::string LovinBanner;
    std::string LovinBanner2;
    std::string LovinMRec;
    std::string LovinInterstitial;
    std::string LovinRewarded;
    std::string LovinAppOpen;
};

/// The Admob network's unit ids.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_BANNER_AD_ID;
    std::string ADMOB_BANNER_AD_ID_2;
    std::string ADMOB_MEDIUMBANNER_AD_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_REWARDED_AD_ID;
    std::string ADMOB_AppOpen_AD_ID;
    std::string ADMOB_AppOpen_AD_ID_2;
};

/// The settings of this build, from assets/config/app.json. Keys, ids and addresses stay out of the code and the log.
struct AppConfig {
    struct Links {
        std::string privacyPolicy;
        std::string developerPage;            ///< The maker's other games.
        std::string storePage;                ///< This game, to rate or share.
        std::vector<std::string> otherGames;  ///< The store pages that the escape menu advertises.
    };

    struct Remote {
        std::string address;  ///< An http or https address, or the path of a bundled file under assets/.
        float timeoutSeconds = 0;
        std::size_t maxBytes = 0;
    };

    std::string gameId;
    Links links;
    Remote remoteConfig;
    MaxId max;
    AdmobId admob;
    bool splashAsksForAd = true;  ///< Chooses between the two start-up controllers.
    bool showFrameRate = false;

    /// Throws StartupError when the file is missing or incomplete.
    static AppConfig load();
};

/// The configuration of the running app.
const AppConfig& appConfig();

}  // namespace blorvik
