/*
 * Reads the app's settings from a bundled JSON file into AppConfig, and turns both malformed text
 * and unsuitable content into a StartupError.
 */
#include "platform/app_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace blorvik {

// The member names double as the JSON keys, so renaming a member changes the file format. These
// macros require every listed key, even where the struct has a default; keys not listed are
// ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MaxId, sdkKey, LovinBanner, LovinBanner2, LovinMRec, LovinInterstitial,
                                   LovinRewarded, LovinAppOpen)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdmobId, ADMOB_APP_ID, ADMOB_BANNER_AD_ID, ADMOB_BANNER_AD_ID_2,
                                   ADMOB_MEDIUMBANNER_AD_ID, ADMOB_INTERTITIAL_AD_ID, ADMOB_REWARDED_AD_ID,
                                   ADMOB_AppOpen_AD_ID, ADMOB_AppOpen_AD_ID_2)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppConfig::Links, privacyPolicy, developerPage, storePage, otherGames)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppConfig::Remote, address, timeoutSeconds, maxBytes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppConfig, gameId, links, remoteConfig, max, admob, splashAsksForAd, showFrameRate)

AppConfig AppConfig::load() {
    const std::string name = "config/app.json";
    // The parser's own message quotes the text around a fault, which could be a key.
    const auto document = nlohmann::json::parse(readAsset(name), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error yields a discarded document, which has to be caught
    // before the conversion.
    if (document.is_discarded()) throw StartupError(name + " is not valid JSON");
    try {
        return document.get<AppConfig>();
    } catch (const nlohmann::json::exception& error) {
        // A missing key or a value of the wrong type ends up here.
        throw StartupError(name + ": " + error.what());
    }
}

}  // namespace blorvik
