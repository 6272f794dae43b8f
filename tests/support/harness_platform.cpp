/*
 * Reads and scripts the ads, the connection, the toast and the analytics through the desktop
 * platform's own state. watchAd() and closeAd() both finish in leaveAd(), which throws when no ad
 * has opened; closeAd() asks first and so does not.
 */
#include <fstream>

#include "platform/desktop_platform.h"
#include "support/harness.h"

namespace blorvik {

void Harness::waitForAds() {
    run(8 * kFrame);
}

bool Harness::adOpens() {
    // An ad that is already open costs no step.
    return runUntil([] { return houseAds().fullScreen() != nullptr; }, 2 * kFrame);
}

void Harness::watchAd() {
    // The long steps save frames: 5 s left make 5.5 s, or 22 steps. The extra half second makes
    // sure that the countdown is over.
    if (adOpens()) run(houseAds().fullScreen()->secondsLeft + 0.5F, 0.25F);
    leaveAd();
}

void Harness::leaveAd() {
    if (!adOpens()) throw std::runtime_error("no full-screen ad has opened");
    houseAds().closeFullScreen();
    run(2 * kFrame);  // One to close it, and one for the next to load.
}

void Harness::closeAd() {
    if (adOpens()) leaveAd();
}

bool Harness::showsMediumRectangle() const {
    return std::ranges::any_of(houseAds().viewsOnScreen(),
                               [](const auto& view) { return view->format == AdFormat::MediumRectangle; });
}

void Harness::setOnline(bool online) {
    desktop().device.online = online;
}

std::string Harness::toast() const {
    const DesktopDevice::Toast& toast = desktop().device.toast;
    return toast.secondsLeft > 0 ? toast.text : "";
}

std::vector<std::string> Harness::analyticsLines(std::string_view text) const {
    std::ifstream file(dataFolder_ / AnalyticsLog::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.find(text) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

int Harness::reported(std::string_view name) const {
    // The doubled brace is fmt's way to write one. The closing quote and comma keep a name from
    // matching a longer one that begins with it.
    return static_cast<int>(analyticsLines(fmt::format(R"({{"event":"{}",)", name)).size());
}

}  // namespace blorvik
