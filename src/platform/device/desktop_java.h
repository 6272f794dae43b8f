#pragma once

#include "platform/device/java_bridge.h"

namespace blorvik {

class DesktopDevice;

/// Plays the few Java classes that the game calls (toast, share intent, watchdog) on a desktop device.
class DesktopJava final : public JavaBridge {
public:
    explicit DesktopJava(DesktopDevice& device) : device_(device) {}

    JavaRef currentActivity() override;
    JavaRef create(std::string_view className, JavaArguments arguments) override;
    JavaValue callStatic(std::string_view className, std::string_view method, JavaArguments arguments) override;
    JavaValue staticField(std::string_view className, std::string_view field) override;

private:
    DesktopDevice& device_;
};

}  // namespace blorvik
