/*
 * Takes a component through its life: createIfDue(), refreshLive() and startIfDue() each check
 * whether a step is due, record it, and then run the hook through runLocated(). Routines and
 * delayed calls go to the Scheduler with the component as their owner, and refreshSubscriptions()
 * keeps the scene graph's update lists in line with the flags.
 */
#include "engine/scene/component.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace blorvik {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

RoutineHandle Component::startRoutine(Routine routine, std::string_view name) {
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call stopAllRoutines().
    hasStartedRoutines_ = true;
    return Scheduler::get().start(*this, std::move(routine), name);
}

void Component::stopRoutines(std::string_view name) {
    Scheduler::get().stopRoutines(*this, name);
}

void Component::stopAllRoutines() {
    // Spares components without routines the search in the scheduler.
    if (std::exchange(hasStartedRoutines_, false)) Scheduler::get().stopRoutines(*this, std::nullopt);
}

void Component::scheduleCall(std::string_view name, float delay, TimeBase base, std::function<void()> function) {
    Scheduler::get().callAt(*this, name, Deadline::in(delay, base), std::move(function));
}

void Component::cancelCalls(std::string_view name) {
    Scheduler::get().cancelCalls(*this, name);
}

void Component::cancelAllCalls() {
    Scheduler::get().cancelCalls(*this, std::nullopt);
}

bool Component::hasPendingCall(std::string_view name) const {
    return Scheduler::get().hasCall(*this, name);
}

void Component::onUpdate() {
    // Getting here shows that no override replaced the hook, so one call is enough to find out.
    update_.overridden = false;
    refreshSubscriptions();
}

void Component::onLateUpdate() {
    lateUpdate_.overridden = false;
    refreshSubscriptions();
}

void Component::watchTransform() {
    watchesTransform_ = node_->watched_ = true;
}

void Component::setUpdating(bool updating) {
    updating_ = updating;
    refreshSubscriptions();
}

void Component::throwLocated(const SceneError& error) const {
    throw SceneError(fmt::format("{}; in {}", error.what(), node_->path()));
}

bool Component::containFault(const std::exception& error) const {
    if (!Lifecycle::exists() || lifecycle().faults == FaultPolicy::Throw) return false;
    // A hook that fails in every frame would otherwise fill the log.
    constexpr std::size_t kMostRemembered = 256;
    static RunStatic<std::set<std::string, std::less<>>> reported;
    std::string text = fmt::format("{}; in {}", error.what(), node_->path());
    // The path is part of the text, so the same fault in another node is logged too. Once 256
    // texts are remembered, further new ones are logged every time.
    if (reported->contains(text)) return true;
    if (reported->size() < kMostRemembered) reported->insert(text);
    logError("{}", text);
    return true;
}

void Component::destroyNode() {
    node_->destroy();
}

bool Component::isDestroying() const {
    return node_->isDestroying();
}

void Component::createIfDue() {
    if (created_ || !node_->isActiveInHierarchy() || isDestroying()) return;
    // Set before the hook runs, so neither a nested call nor a fault in onCreate brings it a
    // second time.
    created_ = true;
    runLocated([this] { onCreate(); });
}

void Component::refreshLive() {
    const bool live = created_ && enabled_ && node_->isActiveInHierarchy();
    // A node being destroyed can no longer make its components live, but they can still go out of
    // use and get their onDisable.
    if (live == live_ || (live && isDestroying())) return;
    // The state and the lists are settled before the hook, which may itself call setEnabled() and
    // come back here.
    live_ = live;
    // Switching off and on before the start adds a second entry; startIfDue() ignores it, as
    // started_ is set by then.
    if (live && !started_) sceneGraph().pendingStarts_.emplace_back(this);
    refreshSubscriptions();
    runLocated([this, live] { live ? onEnable() : onDisable(); });
}

void Component::startIfDue() {
    if (started_ || !live_ || isDestroying()) return;
    started_ = true;
    refreshSubscriptions();
    runLocated([this] { onStart(); });
}

void Component::refreshSubscriptions() {
    // Nothing is updated before its start, even if it is already live.
    const bool running = live_ && started_ && updating_;
    sceneGraph().updates_.setListed(*this, running && update_.overridden);
    sceneGraph().lateUpdates_.setListed(*this, running && lateUpdate_.overridden);
}

}  // namespace blorvik
