#include "platform/device/desktop_device.h"

#include <algorithm>
#include <ctime>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace blorvik {
namespace {

constexpr float kNoticeSeconds = 3;
/// Without a desktop the game must not depend on the machine it runs on.
constexpr int kUsualMemory = 4096;

bool isHttpsAddress(std::string_view address) {
    const auto isPrintable = [](unsigned char letter) { return letter > ' ' && letter < 0x7F; };
    return address.starts_with("https://") && std::ranges::all_of(address, isPrintable);
}

}  // namespace

DesktopDevice::DesktopDevice(bool usesDesktop)
    : memory(usesDesktop ? SDL_GetSystemRAM() : kUsualMemory), usesDesktop_(usesDesktop) {
    // Without a window nobody is waiting, and no loop keeps the watchdog quiet.
    if (!usesDesktop) watchdog.patience = std::chrono::hours{24};
}

std::chrono::sys_seconds DesktopDevice::utcNow() const {
    // From the engine's calendar, so that whoever controls the one controls the other.
    const std::time_t now = std::time(nullptr);
    std::tm zone{};
    localtime_r(&now, &zone);
    return std::chrono::sys_seconds{localNow().time_since_epoch() - std::chrono::seconds{zone.tm_gmtoff}};
}

void DesktopDevice::openLink(std::string_view address) {
    if (!isHttpsAddress(address)) {
        logWarning("Refused to open a link that is not an https address");
        return;
    }
    const std::string& link = history.links.emplace_back(address);
    if (usesDesktop_ && SDL_OpenURL(link.c_str()) != 0) showToast("No browser could be opened", kNoticeSeconds);
}

void DesktopDevice::keepScreenAwake() {
    if (usesDesktop_) SDL_DisableScreenSaver();
}

void DesktopDevice::showToast(std::string text, float seconds) {
    toast = {std::move(text), seconds};
}

void DesktopDevice::share(const std::string& text) {
    history.sharedTexts.push_back(text);
    const bool copied = !usesDesktop_ || SDL_SetClipboardText(text.c_str()) == 0;
    showToast(copied ? "Invitation copied. Paste it to a friend!" : "The invitation could not be copied",
              kNoticeSeconds);
}

void DesktopDevice::update(float elapsed) {
    toast.secondsLeft = std::max(0.0F, toast.secondsLeft - elapsed);
}

}  // namespace blorvik
