/*
 * Checks scene names against the catalogue and starts the chosen scene on the engine and platform
 * that an App owns.
 */
#include "app/app.h"

#include <algorithm>

#include "content/scene_catalogue.h"
#include "content/startup/lasting_services.h"
#include "platform/desktop_platform.h"

namespace blorvik {

std::string sceneNames() {
    std::string names;
    for (const SceneEntry& scene : sceneCatalogue()) names += (names.empty() ? "" : ", ") + scene.name;
    return names;
}

void requireScene(std::string_view name) {
    const std::vector<SceneEntry> scenes = sceneCatalogue();
    if (std::ranges::find(scenes, name, &SceneEntry::name) == scenes.end()) {
        throw StartupError(fmt::format("there is no scene \"{}\"; choose from {}", name, sceneNames()));
    }
}

App::App(const AppSettings& settings)
    : engine_(settings.engine, sceneCatalogue()),
      platform_(std::make_unique<DesktopPlatform>(settings.engine.dataFolder, settings.usesDesktop)) {
    platform_->device.online = !settings.offline;
}

// Members are destroyed in reverse order of declaration, so platform_ goes before engine_.
// Clearing here empties the engine while the platform still exists.
App::~App() {
    engine_.clear();
}

void App::start(std::string_view scene) {
    // Comes first so that a wrong name throws before any service is built.
    requireScene(scene);
    if (scene != kFirstScene) {
        sceneGraph().root().buildChild("Services", addLastingServices);
        // The services' starts run before the scene is even requested, so its objects find them
        // already started.
        sceneGraph().runStarts();
    }
    loadScene(scene);
    engine_.switchScene();
}

}  // namespace blorvik
