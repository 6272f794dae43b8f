/*
 * Switches scenes in steps: a request is only recorded, and step carries it out. For a direct
 * request, one step unloads the old scene, builds the new one and activates it. A background load
 * is built on its fourth step and activated on a later one, once allowActivation permits. The
 * built tree stays dormant until then, so its hooks run only with the scene in place.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {
namespace {

/// A background load lets its loading screen be drawn a few times before the frame that does the building.
constexpr int kBackgroundFrames = 4;

template <class Key, class Field>
const SceneEntry* findBy(const std::vector<SceneEntry>& catalogue, Key key, Field field) {
    const auto found = std::ranges::find(catalogue, key, field);
    if (found != catalogue.end()) return &*found;
    logError("There is no scene {}", key);
    return nullptr;
}

// Gives current_ something to point to before the first load, so that it is not null.
const SceneEntry kNoScene;

}  // namespace

SceneSwitcher::SceneSwitcher(std::vector<SceneEntry> catalogue)
    : catalogue_(std::move(catalogue)), current_(&kNoScene) {}

SceneSwitcher::~SceneSwitcher() = default;

const SceneEntry* SceneSwitcher::find(int index) const {
    return findBy(catalogue_, index, &SceneEntry::index);
}

const SceneEntry* SceneSwitcher::find(std::string_view name) const {
    return findBy(catalogue_, name, &SceneEntry::name);
}

Ref<SceneLoad> SceneSwitcher::request(const SceneEntry* scene, bool inBackground) {
    // An unknown scene leaves an earlier request standing, while a valid one replaces it.
    if (!scene) return nullptr;
    cancel();
    requested_ = scene;
    if (inBackground) load_ = std::make_unique<SceneLoad>();
    return load_.get();
}

void SceneSwitcher::cancel() {
    requested_ = nullptr;
    load_.reset();
    built_.reset();
    framesLoading_ = 0;
}

void SceneSwitcher::step() {
    if (!requested_) return;
    if (load_ && !built_) {
        if (++framesLoading_ == kBackgroundFrames) build();
        // Progress rises by a quarter of kReady a step: 1/4, 2/4, 3/4, then all of it on the step
        // that builds.
        load_->progress_ = SceneLoad::kReady * static_cast<float>(framesLoading_) / kBackgroundFrames;
        return;
    }
    if (load_ && !load_->allowActivation) return;

    // The old scene goes first, so that the two never share the memory.
    sceneGraph().unload();
    if (!built_) build();
    if (load_) load_->progress_ = 1;
    // Cleared before activation, as a hook of the new scene may request another one, which then
    // waits for the next step.
    current_ = std::exchange(requested_, nullptr);
    logInfo("Scene {} loaded", current_->name);
    sceneGraph().activate(std::move(built_));
}

void SceneSwitcher::build() {
    built_ = SceneGraph::makeDormantRoot(requested_->name);
    requested_->build(*built_);
}

void loadScene(int index) {
    SceneSwitcher::get().request(SceneSwitcher::get().find(index), false);
}

void loadScene(std::string_view name) {
    SceneSwitcher::get().request(SceneSwitcher::get().find(name), false);
}

Ref<SceneLoad> loadSceneInBackground(int index) {
    return SceneSwitcher::get().request(SceneSwitcher::get().find(index), true);
}

Ref<SceneLoad> loadSceneInBackground(std::string_view name) {
    return SceneSwitcher::get().request(SceneSwitcher::get().find(name), true);
}

int currentSceneIndex() {
    return SceneSwitcher::get().current().index;
}

const std::string& currentSceneName() {
    return SceneSwitcher::get().current().name;
}

}  // namespace blorvik
