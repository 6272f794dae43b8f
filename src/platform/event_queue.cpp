/*
 * Keeps posted events in one list and swaps it out on delivery, so an event posted by a running
 * event waits for the next `deliver`, even with no delay.
 */
#include "platform/event_queue.h"

#include <utility>

namespace blorvik {

void EventQueue::post(std::function<void()> event, float delay) {
    pending_.push_back({std::move(event), delay});
}

void EventQueue::deliver(float elapsed) {
    delivering_.clear();
    delivering_.swap(pending_);
    // Events not yet due go back before anything runs, which keeps them ahead of newly posted
    // ones.
    for (Pending& event : delivering_) {
        event.secondsLeft -= elapsed;
        if (event.secondsLeft > 0) pending_.push_back(std::move(event));
    }
    for (Pending& event : delivering_) {
        // Emptying the slot frees what the event captured as soon as it has run.
        if (event.secondsLeft <= 0) std::exchange(event.run, nullptr)();
    }
}

}  // namespace blorvik
