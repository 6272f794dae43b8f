#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace blorvik {

class Node;

/// A scene that can be loaded. `build` adds its nodes to a dormant root.
struct SceneEntry {
    int index = -1;
    std::string name;
    std::function<void(Node& root)> build;
};

/// A load that takes several frames. It can be read until the next load is asked for.
class SceneLoad : public Object {
public:
    static constexpr float kReady = 0.9F;

    bool allowActivation = true;  ///< While false, the load stays at kReady.

    float progress() const { return progress_; }
    bool isDone() const { return progress_ >= 1; }

private:
    friend class SceneSwitcher;
    float progress_ = 0;
};

/// Knows the game's scenes, and switches between them at the end of a frame. The latest request wins.
class SceneSwitcher : public Service<SceneSwitcher> {
public:
    explicit SceneSwitcher(std::vector<SceneEntry> catalogue);
    ~SceneSwitcher();

    const std::vector<SceneEntry>& catalogue() const { return catalogue_; }
    /// Each logs an error and returns null for a scene that does not exist.
    const SceneEntry* find(int index) const;
    const SceneEntry* find(std::string_view name) const;
    /// Has the index -1 before the first load.
    const SceneEntry& current() const { return *current_; }

    /// Null asks for nothing.
    Ref<SceneLoad> request(const SceneEntry* scene, bool inBackground);
    void step();
    /// Drops the load that is under way.
    void cancel();

private:
    void build();

    std::vector<SceneEntry> catalogue_;
    const SceneEntry* current_;
    const SceneEntry* requested_ = nullptr;
    std::unique_ptr<SceneLoad> load_;  ///< Only for a load in the background.
    std::unique_ptr<Node> built_;
    int framesLoading_ = 0;
};

/// Switches at the end of this frame.
void loadScene(int index);
void loadScene(std::string_view name);
/// Null for a scene that does not exist.
Ref<SceneLoad> loadSceneInBackground(int index);
Ref<SceneLoad> loadSceneInBackground(std::string_view name);
int currentSceneIndex();
const std::string& currentSceneName();

}  // namespace blorvik
