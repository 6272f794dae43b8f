#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace blorvik {

/// A stored function with an owner. Calling it does nothing when it is empty or its owner is gone.
///
///     Action sell{this, &Creature::Sell};
///     Action hide{this, [this] { panel->setActive(false); }};
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `function` is a member function of the owner, or anything callable.
    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(owner->Object::id()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            function_ = std::move(function);
        }
    }

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner& owner, Function function) : Callback(&owner, std::move(function)) {}

    /// A function that captures nothing cannot dangle, and needs no owner.
    template <std::invocable<Args...> Function>
    requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) Callback(Function function)
        : function_(function) {}

    /// For a caller who vouches that all that `function` captures outlives the callback.
    static Callback unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.function_ = std::move(function);
        return callback;
    }

    explicit operator bool() const { return function_ && (owner_ == ObjectId{} || owner_.isAlive()); }
    bool isOwnedBy(const Object& owner) const { return owner_ == owner.id(); }

    void operator()(Args... args) const {
        if (*this) function_(std::forward<Args>(args)...);
    }

private:
    ObjectId owner_;
    std::function<void(Args...)> function_;
};

using Action = Callback<>;

/// Listeners that are called in the order they came. They may be changed while they fire: one that is removed
/// is not called any more, and one that is added waits for the next time.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void add(Listener listener) { append(std::move(listener), false); }
    template <class Owner, class Function>
    void add(Owner&& owner, Function function) {
        add(Listener(owner, std::move(function)));
    }

    /// Adds a listener that belongs to the scene: it survives removeAllListeners.
    void wire(Listener listener) { append(std::move(listener), true); }
    template <class Owner, class Function>
    void wire(Owner&& owner, Function function) {
        wire(Listener(owner, std::move(function)));
    }

    /// Removes what `owner` added.
    void remove(const Object& owner) {
        for (auto& entry : entries_) entry->removed |= !entry->wired && entry->listener.isOwnedBy(owner);
    }

    void removeAllListeners() {
        for (auto& entry : entries_) entry->removed |= !entry->wired;
    }

    void operator()(Args... args) {
        // Counted down also when a listener throws, so that a fault leaves the event usable.
        struct Firing {
            int& count;
            explicit Firing(int& firing) : count(++firing) {}
            Firing(const Firing&) = delete;
            Firing& operator=(const Firing&) = delete;
            ~Firing() { --count; }
        } firing(firing_);
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (!entries_[i]->removed) entries_[i]->listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        bool wired = false;
        bool removed = false;
    };

    void append(Listener listener, bool wired) {
        if (firing_ == 0) std::erase_if(entries_, [](const auto& entry) { return entry->removed || !entry->listener; });
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(listener), wired}));
    }

    std::vector<std::unique_ptr<Entry>> entries_;  ///< Boxed, so that a running listener never moves.
    int firing_ = 0;
};

}  // namespace blorvik
