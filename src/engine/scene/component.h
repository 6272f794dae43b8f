#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace blorvik {

class Collider;
struct Collision;
class Node;

/// A piece of behaviour on a node. Derive from it, override the hooks that matter, and add it with Node::add.
class Component : public Object {
public:
    /// Not to be used in a constructor.
    Node& node() const { return *node_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True from onEnable to onDisable: enabled, on a node that is active in the hierarchy.
    bool isLive() const { return live_; }

    /// Runs `routine` up to its first wait. It ends when the node is deactivated, and does not start on an
    /// inactive one; disabling the component does not end it.
    RoutineHandle startRoutine(Routine routine, std::string_view name = {});
    void stopRoutines(std::string_view name);
    void stopAllRoutines();

    /// Calls a member function of this component, or a lambda, after `delay` seconds. The call also comes
    /// while the node is inactive, and dies with the component.
    template <class Function>
    void callLater(std::string_view name, float delay, Function function, TimeBase base = TimeBase::Game) {
        scheduleCall(name, delay, base, bind(std::move(function)));
    }
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool hasPendingCall(std::string_view name) const;

    /// Runs `work` on this component's behalf: a SceneError that comes out of it gets the node's path, and as the
    /// lifecycle's FaultPolicy says, any fault either goes on to the caller or is logged and goes no further.
    void runLocated(const auto& work) const {
        try {
            work();
        } catch (const SceneError& error) {
            if (!containFault(error)) throwLocated(error);
        } catch (const std::exception& error) {
            if (!containFault(error)) throw;
        }
    }

protected:
    /// Once, when the node is first active in the hierarchy, also on a disabled component.
    virtual void onCreate() {}
    /// After every onCreate of the same activation.
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    /// The defaults take the component off the frame's lists, so an override must not call them.
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDisable() {}
    /// Only if onCreate ran. Everything that is destroyed along with it can still be reached.
    virtual void onDestroy() {}

    /// Contacts reach disabled components too, so that every enter has its exit.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    /// After watchTransform: the node's world pose has changed since it was last read. Only take note here,
    /// and read the pose later; that read arms the hook again.
    virtual void onTransformChanged() {}
    void watchTransform();

    /// Switches onUpdate and onLateUpdate off while there is nothing to do, and on again.
    void setUpdating(bool updating);

    /// For a hub's onCreate: makes this component the `instance`, or, if another one is alive, destroys this
    /// one's node and returns false.
    template <class T>
    bool claimInstance(Ref<T>& instance) {
        if (instance && instance != this) {
            destroyNode();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

private:
    friend class Node;
    friend class SceneGraph;
    friend class Scheduler;
    friend class UpdateList;

    /// The component's place in one of the frame's lists.
    struct Subscription {
        static constexpr int kUnlisted = -1;
        int index = kUnlisted;
        bool overridden = true;  ///< Until the default hook says otherwise.
    };

    template <class Owner, class Result>
    std::function<void()> bind(Result (Owner::*method)()) {
        static_assert(!std::is_same_v<Result, Routine>, "a routine must be given to startRoutine");
        return [self = static_cast<Owner*>(this), method] { (self->*method)(); };
    }
    static std::function<void()> bind(std::function<void()> function) { return function; }

    [[noreturn]] void throwLocated(const SceneError& error) const;
    /// False when faults are thrown; otherwise logs the fault, the first time it comes, and returns true.
    bool containFault(const std::exception& error) const;

    void scheduleCall(std::string_view name, float delay, TimeBase base, std::function<void()> function);
    void destroyNode();
    bool isDestroying() const;
    void createIfDue();
    void refreshLive();
    void startIfDue();
    void refreshSubscriptions();

    Node* node_ = nullptr;
    Subscription update_;
    Subscription lateUpdate_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool updating_ = true;
    bool hasStartedRoutines_ = false;
    bool watchesTransform_ = false;
};

}  // namespace blorvik
