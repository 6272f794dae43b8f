#pragma once

#include <string>
#include <vector>

#include "platform/device/desktop_java.h"
#include "platform/device/device.h"
#include "platform/device/watchdog.h"

namespace blorvik {

/// A desktop computer in the part of a phone.
class DesktopDevice final : public Device {
public:
    /// A short line of text over everything else.
    struct Toast {
        std::string text;
        float secondsLeft = 0;
    };

    /// What the game has asked for.
    struct History {
        std::vector<std::string> links;
        std::vector<std::string> sharedTexts;
        int vibrations = 0;
    };

    /// Without `usesDesktop` it leaves the browser, the clipboard and the screen saver alone.
    explicit DesktopDevice(bool usesDesktop);

    bool online = true;
    int memory;  ///< Megabytes.
    Toast toast;
    History history;
    Watchdog watchdog;

    bool isOnline() const override { return online; }
    int memoryMegabytes() const override { return memory; }
    std::chrono::sys_seconds utcNow() const override;
    void openLink(std::string_view address) override;
    void vibrate() override { ++history.vibrations; }
    void keepScreenAwake() override;
    JavaBridge& java() override { return java_; }

    void showToast(std::string text, float seconds);
    /// The desktop has no share sheet: the text goes to the clipboard, with a notice.
    void share(const std::string& text);

    void update(float elapsed);

private:
    bool usesDesktop_;
    DesktopJava java_{*this};
};

}  // namespace blorvik
