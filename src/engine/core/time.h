#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/core/service.h"

namespace blorvik {

/// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

/// Tells the date and time of day on the player's wall clock.
using Calendar = std::function<std::chrono::local_seconds()>;
std::chrono::local_seconds systemCalendar();

/// Counts frames and seconds. It moves only when the engine steps, so a run can be repeated exactly.
class Clock : public Service<Clock> {
public:
    explicit Clock(Calendar calendar) : calendar_(std::move(calendar)) {}

    /// Begins a frame of `dt` real seconds. A held frame takes no game time, whatever the scale.
    void advance(float dt, bool held);

    float delta(TimeBase base) const { return base == TimeBase::Game ? game_.delta : real_.delta; }
    double now(TimeBase base) const { return base == TimeBase::Game ? game_.now : real_.now; }
    std::uint64_t frame() const { return frame_; }
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale > 0 ? scale : 0; }
    std::chrono::local_seconds localNow() const { return calendar_(); }

private:
    struct Counter {
        double now = 0;
        float delta = 0;
    };

    Calendar calendar_;
    Counter game_;
    Counter real_;
    std::uint64_t frame_ = 0;
    float scale_ = 1;
};

/// This frame's length in seconds of game time.
inline float deltaTime() {
    return Clock::get().delta(TimeBase::Game);
}
inline float realDeltaTime() {
    return Clock::get().delta(TimeBase::Real);
}
/// Seconds of game time since the app started.
inline double gameTime() {
    return Clock::get().now(TimeBase::Game);
}
inline double realTime() {
    return Clock::get().now(TimeBase::Real);
}
inline std::uint64_t frameCount() {
    return Clock::get().frame();
}
inline float timeScale() {
    return Clock::get().scale();
}
/// Takes effect from the next frame.
inline void setTimeScale(float scale) {
    Clock::get().setScale(scale);
}
inline std::chrono::local_seconds localNow() {
    return Clock::get().localNow();
}

}  // namespace blorvik
