/*
 * Reads the local wall clock, and advances real and game time together by one frame.
 */
#include "engine/core/time.h"

#include <ctime>

namespace blorvik {

std::chrono::local_seconds systemCalendar() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the UTC offset, 7200 at UTC+2, turns the timestamp into local time.
    return std::chrono::local_seconds{std::chrono::seconds{now + local.tm_gmtoff}};
}

void Clock::advance(float dt, bool held) {
    ++frame_;
    real_.delta = dt;
    real_.now += dt;
    game_.delta = held ? 0 : dt * scale_;
    game_.now += game_.delta;
}

}  // namespace blorvik
