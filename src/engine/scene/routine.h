#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace blorvik {

class RoutineRun;

/// What a routine can wait for, besides another routine. Made by the functions below.
struct Wait {
    float seconds = 0;
    TimeBase base = TimeBase::Game;
    std::function<bool()> condition;
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(float gameSeconds) {
    return {.seconds = gameSeconds};
}
inline Wait realSeconds(float seconds) {
    return {.seconds = seconds, .base = TimeBase::Real};
}
/// Goes on at once if `condition` holds, else in the first frame in which it does. Give it a named lambda:
/// GCC 12 miscompiles one that is written inside the co_await expression.
inline Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// Names a started routine. Another routine can co_await it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    void stop() const;

private:
    Ref<RoutineRun> run_;
};

/// A coroutine that spans frames. Nothing happens until it is given to Component::startRoutine, or awaited by
/// a running routine. Write it as a member function with by-value parameters; it ends at its next wait once
/// the object whose member it is has gone, also when it was started on another component.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// The test is on the expression: for `this`, GCC 12 deduces a type that no constraint or trait can read.
        template <class First, class... Rest>
        promise_type(First&& first, Rest&&...) {
            if constexpr (std::convertible_to<decltype(&first), const Object*>) subject = first.Object::id();
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// Suspends unless the run has nothing to wait for.
        struct Pause {
            bool needless;
            bool await_ready() const noexcept { return needless; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Pause await_transform(Wait wait) const;
        Pause await_transform(Routine inner) const;
        Pause await_transform(RoutineHandle other) const;

        RoutineRun* run = nullptr;
        ObjectId subject;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace blorvik
