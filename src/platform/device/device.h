#pragma once

#include <chrono>
#include <string_view>

#include "engine/core/service.h"

namespace blorvik {

class JavaBridge;

/// The phone that the game runs on.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    /// Whether any network can be reached right now.
    virtual bool isOnline() const = 0;
    virtual int memoryMegabytes() const = 0;
    virtual std::chrono::sys_seconds utcNow() const = 0;

    /// Opens an https address in the browser; any other is refused.
    virtual void openLink(std::string_view address) = 0;
    virtual void vibrate() = 0;
    virtual void keepScreenAwake() = 0;
    virtual JavaBridge& java() = 0;
};

inline Device& device() {
    return Device::get();
}

}  // namespace blorvik
