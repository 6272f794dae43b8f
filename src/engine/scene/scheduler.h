#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace blorvik {

class Component;

/// A moment in game or real time.
struct Deadline {
    double time = 0;
    TimeBase base = TimeBase::Game;

    static Deadline in(float seconds, TimeBase base);
    /// Seconds since it passed; negative while it lies ahead.
    double overdue() const;
};

/// One started routine, with the stack of inner routines that it is waiting on.
class RoutineRun : public Object {
public:
    RoutineRun(Component& owner, Routine routine, std::string_view name);

    bool isRunning() const { return !stopped_ && !stack_.empty(); }
    void stop() { stopped_ = true; }
    void enter(Routine inner);
    /// Returns false when there is nothing to wait for.
    bool waitFor(Wait wait);

private:
    friend class Scheduler;

    bool isDue();
    /// Runs up to the next wait or the end.
    void resume();

    Ref<Component> owner_;
    std::string name_;
    std::vector<Routine> stack_;
    Deadline deadline_;
    std::function<bool()> condition_;
    std::uint64_t waitingSince_ = 0;  ///< A frame number.
    bool waiting_ = false;
    bool stopped_ = false;
};

/// Resumes routines and fires delayed calls, once a frame. Components use it through their own members.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle start(Component& owner, Routine routine, std::string_view name);
    /// Without a name: all of the owner's.
    void stopRoutines(const Component& owner, std::optional<std::string_view> name);

    void callAt(Component& owner, std::string_view name, Deadline deadline, std::function<void()> function);
    /// Without a name: all of the owner's.
    void cancelCalls(const Component& owner, std::optional<std::string_view> name);
    bool hasCall(const Component& owner, std::string_view name) const;

    void step();
    void clear();

private:
    struct DelayedCall {
        Ref<Component> owner;  ///< Null once fired or cancelled.
        std::string name;
        Deadline deadline;
        std::function<void()> function;
    };

    void resumeRoutines();
    void fireCalls();

    std::vector<std::unique_ptr<RoutineRun>> runs_;
    std::vector<DelayedCall> calls_;
};

}  // namespace blorvik
