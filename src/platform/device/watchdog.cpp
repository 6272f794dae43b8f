#include "platform/device/watchdog.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/log.h"

namespace blorvik {

void Watchdog::start() {
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

void Watchdog::watch(const std::stop_token& stop) const {
    // Counting looks rather than reading a clock, a suspended process is not mistaken for a stalled one.
    constexpr int kLooksPerPatience = 5;
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    unsigned lastBeats = beats_;
    int quietLooks = 0;
    while (!alarm.wait_for(lock, stop, patience / kLooksPerPatience, [&stop] { return stop.stop_requested(); })) {
        const unsigned beats = beats_;
        quietLooks = beats == lastBeats ? quietLooks + 1 : 0;
        lastBeats = beats;
        if (quietLooks == kLooksPerPatience) logWarning("The game has not responded for {} ms", patience.count());
    }
}

}  // namespace blorvik
