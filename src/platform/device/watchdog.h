#pragma once

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

namespace blorvik {

/// Watches the main thread from another one, and logs a warning for each time that it stops drawing frames.
class Watchdog {
public:
    /// How long a frame may take. Set it before `start`.
    std::chrono::milliseconds patience{5000};

    /// Does nothing when it is already watching.
    void start();
    /// Called by the main loop on every turn, also while the game stands still.
    void heartbeat() { beats_.fetch_add(1, std::memory_order_relaxed); }
    /// Blocks the calling thread for long enough to be caught.
    void stall() const { std::this_thread::sleep_for(patience * 3); }

private:
    void watch(const std::stop_token& stop) const;

    std::atomic<unsigned> beats_ = 0;
    std::jthread thread_;
};

}  // namespace blorvik
