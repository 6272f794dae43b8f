#pragma once

#include <functional>
#include <vector>

namespace blorvik {

/// Holds the platform's answers back until a later frame, as a phone's services would.
class EventQueue {
public:
    /// Runs `event` once `delay` seconds of real time have passed, and never before the next `deliver`.
    void post(std::function<void()> event, float delay = 0);

    /// Runs the events that are due, in the order they were posted.
    void deliver(float elapsed);

private:
    struct Pending {
        std::function<void()> run;
        float secondsLeft;
    };

    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
};

}  // namespace blorvik
