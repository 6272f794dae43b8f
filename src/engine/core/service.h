#pragma once

#include <optional>

namespace blorvik {

namespace detail {
[[noreturn]] void throwMisusedService(const char* problem, const char* where);
void resetAtEndOfRun(void* target, void (*reset)(void*));
}  // namespace detail

/// The base of a class that exists once in a run of the app. Its owner is the Engine or the App; everyone else
/// reaches it through a free function such as `physics()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return instance_ != nullptr; }
    static T& get() {
        if (!instance_) detail::throwMisusedService("is not running", __PRETTY_FUNCTION__);
        return static_cast<T&>(*instance_);
    }

protected:
    Service() {
        if (instance_) detail::throwMisusedService("is already running", __PRETTY_FUNCTION__);
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

/// A static value that lasts one run of the app: made as `T{}` on first use, and dropped with the engine.
/// A static Ref needs none of this, since its target dies with the engine.
template <class T>
class RunStatic {
public:
    T& operator*() {
        if (!value_) {
            value_.emplace();
            detail::resetAtEndOfRun(this, [](void* self) { static_cast<RunStatic*>(self)->value_.reset(); });
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    std::optional<T> value_;
};

/// Drops the value of every RunStatic, the newest first.
void resetRunStatics();

}  // namespace blorvik
