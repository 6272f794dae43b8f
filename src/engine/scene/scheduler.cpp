/*
 * Runs the coroutines and delayed calls of components, once per step. A started routine runs at
 * once to its first wait; later steps ask its run whether it is due and resume it through its
 * owner. An awaited inner routine goes on top of the run's stack, and the outer one continues when
 * it is popped. Stopping and cancelling only mark an entry, which the sweep after the loop erases,
 * so both may happen in the middle of a step.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {
/// Frame lengths are floats: fifty frames of 0.02 s must count as a whole second.
constexpr double kRoundingSlack = 1e-5;
}  // namespace

Deadline Deadline::in(float seconds, TimeBase base) {
    return {Clock::get().now(base) + seconds, base};
}

double Deadline::overdue() const {
    return Clock::get().now(base) - time + kRoundingSlack;
}

RoutineHandle::RoutineHandle(RoutineRun& run) : run_(run) {}

bool RoutineHandle::isRunning() const {
    return run_ && run_->isRunning();
}

void RoutineHandle::stop() const {
    if (run_) run_->stop();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) const {
    return {.needless = !run->waitFor(std::move(wait))};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) const {
    run->enter(std::move(inner));
    return {.needless = false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineHandle other) const {
    return await_transform(until([other] { return !other.isRunning(); }));
}

RoutineRun::RoutineRun(Component& owner, Routine routine, std::string_view name) : owner_(owner), name_(name) {
    enter(std::move(routine));
}

void RoutineRun::enter(Routine inner) {
    inner.frame_.promise().run = this;
    stack_.push_back(std::move(inner));
}

bool RoutineRun::waitFor(Wait wait) {
    // A stopped run takes the wait even if its condition holds, so a routine that stops itself
    // gets no further than this.
    if (!stopped_ && wait.condition && wait.condition()) return false;
    deadline_ = Deadline::in(wait.seconds, wait.base);
    condition_ = std::move(wait.condition);
    waitingSince_ = frameCount();
    waiting_ = true;
    return true;
}

bool RoutineRun::isDue() {
    const auto lostSubject = [](const Routine& routine) {
        const ObjectId subject = routine.frame_.promise().subject;
        return subject != ObjectId{} && !subject.isAlive();
    };
    if (!owner_ || std::ranges::any_of(stack_, lostSubject)) stop();
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of zero seconds. The
    // condition is asked last, and not before the time is up.
    return isRunning() && waitingSince_ < frameCount() && deadline_.overdue() >= 0 && (!condition_ || condition_());
}

void RoutineRun::resume() {
    waiting_ = false;
    while (!waiting_ && !stack_.empty()) {
        // Copied out of the stack, because the resumed routine may enter another one and make the
        // vector move its elements.
        const Routine::Frame frame = stack_.back().frame_;
        frame.resume();
        if (!frame.done()) continue;
        // A failure in an inner routine ends the whole run, and the outer ones cannot catch it.
        // The frame stays on the stack, as it holds the exception to rethrow.
        if (frame.promise().failure) {
            stop();
            std::rethrow_exception(frame.promise().failure);
        }
        stack_.pop_back();
    }
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, std::string_view name) {
    if (!owner.node().isActiveInHierarchy()) {
        logInfo("No routine was started on the inactive {}", owner.node().path());
        return {};
    }
    RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine), name));
    run.resume();
    return RoutineHandle(run);
}

void Scheduler::stopRoutines(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& run : runs_) {
        if (run->owner_ == &owner && (!name || run->name_ == *name)) run->stop();
    }
}

void Scheduler::callAt(Component& owner, std::string_view name, Deadline deadline, std::function<void()> function) {
    calls_.push_back({owner, std::string(name), deadline, std::move(function)});
}

void Scheduler::cancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : calls_) {
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::hasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::step() {
    // Calls come second, so one that a routine makes with a deadline already reached still fires
    // in this step.
    resumeRoutines();
    fireCalls();
}

void Scheduler::clear() {
    runs_.clear();
    calls_.clear();
}

void Scheduler::resumeRoutines() {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.isDue()) run.owner_->runLocated([&run] { run.resume(); });
    }
    std::erase_if(runs_, [](const auto& run) { return !run->isRunning(); });
}

void Scheduler::fireCalls() {
    // Calls that fall into one long frame keep their order in time. Those made meanwhile wait for the next.
    const std::size_t count = calls_.size();
    // Searches afresh each time, since a function may cancel other calls or add some. Of two calls
    // overdue by 0.1 and 0.3 s the second goes first; equal ones keep the order in which they were
    // made.
    while (true) {
        DelayedCall* first = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            DelayedCall& call = calls_[i];
            if (!call.owner || call.deadline.overdue() < 0) continue;
            if (!first || call.deadline.overdue() > first->deadline.overdue()) first = &call;
        }
        if (!first) break;
        // Emptied before it runs: the function may grow calls_ and leave this pointer dangling,
        // and it may schedule itself again under the same name.
        const std::function<void()> function = std::move(first->function);
        std::exchange(first->owner, nullptr)->runLocated(function);
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace blorvik
