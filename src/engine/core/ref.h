#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace blorvik {

/// Names one object for good: no later object gets the same id. The default id names nothing.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    bool operator==(const ObjectId&) const = default;
};

/// The base of everything that a Ref can point at or that can own a callback. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

namespace detail {
/// Outlives every engine, so that a static Ref left over from one run reads as null in the next.
extern constinit std::vector<std::uint32_t> generations;
[[noreturn]] void throwNullRef(const char* where);
}  // namespace detail

inline bool ObjectId::isAlive() const {
    return generation != 0 && detail::generations[slot] == generation;
}

/// A handle that reads as null once its target is gone. It tests, compares and converts like a pointer;
/// following a null one throws SceneError. T may be incomplete wherever the handle is only held.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->Object::id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return id_.isAlive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id_.isAlive()) detail::throwNullRef(__PRETTY_FUNCTION__);
        return *target_;
    }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace blorvik
