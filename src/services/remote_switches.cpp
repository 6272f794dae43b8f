/*
 * Fills the remote switches from a configuration response. A table pairs each key with the field
 * it sets, and `read` walks the table, so handling another on/off switch takes a field and a row
 * but no new code.
 */
#include "services/remote_switches.h"

#include "platform/remote_config/remote_config.h"

namespace blorvik {
namespace {

// The field is a pointer to member, not tied to any object, which lets one constant table serve
// every `RemoteSwitches`.
struct Switch {
    std::string_view key;
    bool RemoteSwitches::*field;
};

// The keys are matched as text against the configuration, so their odd spellings must stay as they
// are there. A bool field without a row here is left untouched by `read`.
constexpr Switch kSwitches[] = {
    {"AdmobBanner", &RemoteSwitches::AdmobBanner},
    {"AdmobMediumBanner", &RemoteSwitches::AdmobMediumBanner},
    {"AdmobIntertital", &RemoteSwitches::AdmobIntertital},
    {"AdmobRewarded", &RemoteSwitches::AdmobRewarded},
    {"AdmobAppOpen", &RemoteSwitches::AdmobAppOpen},
    {"AdBanner", &RemoteSwitches::AdBanner},
    {"AdBannerAdaptive", &RemoteSwitches::AdBannerAdaptive},
    {"AdBanner2", &RemoteSwitches::AdBanner2},
    {"AdMrec", &RemoteSwitches::AdMrec},
    {"AdInter", &RemoteSwitches::AdInter},
    {"AdAppopen", &RemoteSwitches::AdAppopen},
    {"FirstAppOpen", &RemoteSwitches::FirstAppOpen},
    {"InGameAppOpen", &RemoteSwitches::InGameAppOpen},
    {"AdAppopen2", &RemoteSwitches::AdAppopen2},
    {"FirstAppOpen2", &RemoteSwitches::FirstAppOpen2},
    {"InGameAppOpen2", &RemoteSwitches::InGameAppOpen2},
    {"InterMaxCloseAppOpen", &RemoteSwitches::InterMaxCloseAppOpen},
    {"InterAdmobCloseAppOpen", &RemoteSwitches::InterAdmobCloseAppOpen},
    {"IsShowFirstIntertital", &RemoteSwitches::IsShowFirstIntertital},
    {"AdmobIntertitalFirst", &RemoteSwitches::AdmobIntertitalFirst},
    {"IsShowSecondIntertital", &RemoteSwitches::IsShowSecondIntertital},
    {"AdmobIntertitalSecond", &RemoteSwitches::AdmobIntertitalSecond},
    {"IsShowThirdIntertital", &RemoteSwitches::IsShowThirdIntertital},
    {"AdmobIntertitalThird", &RemoteSwitches::AdmobIntertitalThird},
    {"Force_update", &RemoteSwitches::Force_update},
    {"ShowPrice", &RemoteSwitches::ShowPrice},
    {"InterMaxMissAdmob", &RemoteSwitches::InterMaxMissAdmob},
    {"InterAdmobMissMax", &RemoteSwitches::InterAdmobMissMax},
    {"RewardedMaxMissAdmob", &RemoteSwitches::RewardedMaxMissAdmob},
    {"RewardedAdmobMissMax", &RemoteSwitches::RewardedAdmobMissMax},
    {"IsShowInGameIntertitalad", &RemoteSwitches::IsShowInGameIntertitalad},
    {"IsAdmobInGameIntertitalad", &RemoteSwitches::IsAdmobInGameIntertitalad},
    {"IsShowFailIntertital", &RemoteSwitches::IsShowFailIntertital},
    {"ShowFailadmobIntertital", &RemoteSwitches::ShowFailadmobIntertital},
    {"IsShowSuccessIntertital", &RemoteSwitches::IsShowSuccessIntertital},
    {"ShowSuccessadmobIntertital", &RemoteSwitches::ShowSuccessadmobIntertital},
};

}  // namespace

void RemoteSwitches::read(const ConfigResponse& response) {
    // A key absent from the response sets its field to false and does not keep the old value. If
    // the scene has `AdInter` on and the response lacks that key, interstitials are off after the
    // read.
    for (const auto& [key, field] : kSwitches) this->*field = response.get(key, false);
    // Read apart from the table, which holds only bools. Without the key it becomes 0, again
    // replacing the scene's value.
    InGameIntertitalDealy = response.get("InGameIntertitalDealy", 0.0F);
}

}  // namespace blorvik
