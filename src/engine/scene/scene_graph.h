#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace blorvik {

/// The components that get one per-frame hook, in the order they joined. They may come and go while it runs.
class UpdateList {
public:
    UpdateList(Component::Subscription Component::*subscription, void (Component::*hook)())
        : subscription_(subscription), hook_(hook) {}

    void setListed(Component& component, bool listed);
    void run();
    int size() const { return static_cast<int>(components_.size()) - gaps_; }

private:
    void closeGaps();

    Component::Subscription Component::*subscription_;
    void (Component::*hook_)();
    std::vector<Component*> components_;  ///< Null where one has left.
    int gaps_ = 0;
};

/// Owns every node: those of the current scene, and those kept across scene loads. Runs their hooks.
class SceneGraph : public Service<SceneGraph> {
public:
    SceneGraph();

    /// The unseen parent of the scene's top-level nodes. It stays at the origin.
    Node& root() const { return *root_; }
    Node& keptRoot() const { return *keptRoot_; }
    /// True while a scene is torn down.
    bool isUnloading() const { return unloading_; }
    /// How many per-frame hooks a frame runs.
    int updateCount() const { return updates_.size() + lateUpdates_.size(); }

    // The steps of a frame.

    void runStarts();
    void runUpdates() { updates_.run(); }
    void runLateUpdates() { lateUpdates_.run(); }
    void destroyDoomed();
    /// Counts the times that nodes were freed, so that a list of pointers to them can tell when it may be stale.
    std::uint64_t freeings() const { return freeings_; }

    // The app's events, for every live component.

    void notifyFocus(bool focused) const;
    void notifyPause(bool paused) const;
    void notifyQuit() const;

    // Scene switching.

    static std::unique_ptr<Node> makeDormantRoot(std::string name);
    /// Destroys the current scene's nodes.
    void unload();
    /// Activates a root from makeDormantRoot in place of the unloaded scene.
    void activate(std::unique_ptr<Node> root);
    /// Destroys the kept nodes too.
    void clear();

private:
    friend class Component;
    friend class Node;

    void notifyLive(const std::function<void(Component&)>& hook) const;
    void emptyRoot(Node& root);
    /// Runs the last hooks of a subtree, leaving it ready to be freed.
    static void retire(Node& node);

    UpdateList updates_;
    UpdateList lateUpdates_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Node>> doomedNodes_;
    std::uint64_t freeings_ = 0;
    std::vector<Component*> activating_;
    std::unique_ptr<Node> keptRoot_;
    std::unique_ptr<Node> root_;
    bool unloading_ = false;
};

inline SceneGraph& sceneGraph() {
    return SceneGraph::get();
}

// Searches of the scene and then of the kept nodes. They walk the tree: keep the result.

Node* findNode(std::string_view path, Search search = Search::ActiveOnly);
Node* findNodeWithTag(std::string_view tag);

template <class T>
T* findComponent(Search search = Search::ActiveOnly) {
    T* found = sceneGraph().root().getInChildren<T>(search);
    return found ? found : sceneGraph().keptRoot().getInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> findComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found = sceneGraph().root().getAllInChildren<T>(search);
    for (const Ref<T>& kept : sceneGraph().keptRoot().getAllInChildren<T>(search)) found.push_back(kept);
    return found;
}

}  // namespace blorvik
