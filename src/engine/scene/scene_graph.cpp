/*
 * Runs the per-frame hooks, the app's events and the last hooks of nodes that go, over two roots:
 * the current scene and the kept nodes. Hooks may enable components or doom nodes while a list is
 * walked, so newcomers join at the end and the walk goes by index. Teardown keeps one order:
 * deactivate, call onDestroy, then free.
 */
#include "engine/scene/scene_graph.h"

namespace blorvik {

void UpdateList::setListed(Component& component, bool listed) {
    int& index = (component.*subscription_).index;
    if (listed == (index != Component::Subscription::kUnlisted)) return;
    if (listed) {
        index = static_cast<int>(components_.size());
        components_.push_back(&component);
    } else {
        // The slot is only nulled, so that a loop under way does not skip the next component. If
        // the second of three leaves, the third keeps index 2 until closeGaps makes it 1.
        components_[std::exchange(index, Component::Subscription::kUnlisted)] = nullptr;
        ++gaps_;
    }
}

void UpdateList::run() {
    if (gaps_ > 0) closeGaps();
    // With the count fixed, a component that joins during the run gets its first call in the next
    // one.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        if (Component* component = components_[i]) component->runLocated([&] { (component->*hook_)(); });
    }
}

void UpdateList::closeGaps() {
    std::erase(components_, nullptr);
    gaps_ = 0;
    for (int index = 0; Component * component : components_) (component->*subscription_).index = index++;
}

SceneGraph::SceneGraph()
    : updates_(&Component::update_, &Component::onUpdate),
      lateUpdates_(&Component::lateUpdate_, &Component::onLateUpdate),
      keptRoot_(makeDormantRoot("Kept")) {
    keptRoot_->dormant_ = false;
    keptRoot_->refreshActivation();
    activate(makeDormantRoot("Scene"));
}

void SceneGraph::runStarts() {
    // A start may enable more components, which join the end of the list.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        if (Component* component = pendingStarts_[i]) component->startIfDue();
    }
    pendingStarts_.clear();
}

void SceneGraph::destroyDoomed() {
    // The last hooks may doom more. Nothing is freed before all of them have run.
    for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
        if (Node* node = doomedNodes_[i]) retire(*node);
    }
    for (Node* node : doomedNodes_) {
        // Dropping the result of detach frees the node. The test passes over one already freed
        // along with a doomed ancestor.
        if (node) node->detach();
    }
    if (!doomedNodes_.empty()) ++freeings_;
    doomedNodes_.clear();
}

void SceneGraph::retire(Node& node) {
    // Set first and left set, so that the subtree is inactive before any onDestroy and no hook can
    // wake it. Clearing created_ below keeps onDestroy from running twice when a node and its
    // parent are both doomed.
    node.dormant_ = true;
    node.refreshActivation();
    for (Component* component : node.getAllInChildren<Component>(Search::IncludeInactive)) {
        if (std::exchange(component->created_, false)) component->runLocated([&] { component->onDestroy(); });
    }
}

void SceneGraph::notifyLive(const std::function<void(Component&)>& hook) const {
    for (Component* component : findComponents<Component>()) {
        if (component->live_) component->runLocated([&] { hook(*component); });
    }
}

void SceneGraph::notifyFocus(bool focused) const {
    notifyLive([focused](Component& component) { component.onFocus(focused); });
}

void SceneGraph::notifyPause(bool paused) const {
    notifyLive([paused](Component& component) { component.onPause(paused); });
}

void SceneGraph::notifyQuit() const {
    notifyLive([](Component& component) { component.onQuit(); });
}

std::unique_ptr<Node> SceneGraph::makeDormantRoot(std::string name) {
    std::unique_ptr<Node> root(new Node(std::move(name)));
    root->dormant_ = true;
    return root;
}

void SceneGraph::emptyRoot(Node& root) {
    unloading_ = true;
    retire(root);
    // Nodes doomed by the hooks just run, or earlier in the frame, are dealt with while the rest
    // of the tree still stands.
    destroyDoomed();
    root.children_.clear();
    root.components_.clear();
    ++freeings_;
    unloading_ = false;
}

void SceneGraph::unload() {
    emptyRoot(*root_);
}

void SceneGraph::activate(std::unique_ptr<Node> root) {
    // The root is in place before any hook runs, so that a search made from onCreate finds the new
    // scene.
    root_ = std::move(root);
    root_->dormant_ = false;
    root_->refreshActivation();
}

void SceneGraph::clear() {
    emptyRoot(*root_);
    emptyRoot(*keptRoot_);
}

Node* findNode(std::string_view path, Search search) {
    Node* found = sceneGraph().root().find(path, search);
    return found ? found : sceneGraph().keptRoot().find(path, search);
}

Node* findNodeWithTag(std::string_view tag) {
    const auto tagged = [tag](const Node& node) { return node.hasTag(tag); };
    Node* found = sceneGraph().root().findIf(tagged, Search::ActiveOnly);
    return found ? found : sceneGraph().keptRoot().findIf(tagged, Search::ActiveOnly);
}

}  // namespace blorvik
