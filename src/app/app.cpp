#include "app/app.h"

#include <algorithm>

#include "content/scene_catalogue.h"
#include "content/startup/lasting_services.h"
#include "platform/desktop_platform.h"

namespace blorvik {

App::App(const AppSettings& settings)
    : engine_(settings.engine, sceneCatalogue()),
      platform_(std::make_unique<DesktopPlatform>(settings.engine.dataFolder, settings.usesDesktop)) {
    platform_->device.online = !settings.offline;
}

App::~App() {
    engine_.clear();
}

void App::start(std::string_view scene) {
    const std::vector<SceneEntry>& scenes = SceneLoader::get().catalogue();
    if (std::ranges::find(scenes, scene, &SceneEntry::name) == scenes.end()) {
        std::string names;
        for (const SceneEntry& entry : scenes) names += ' ' + entry.name;
        throw StartupError(fmt::format("there is no scene \"{}\"; choose from:{}", scene, names));
    }
    if (scene != kFirstScene) {
        sceneGraph().root().buildChild("Services", addLastingServices);
        sceneGraph().runStarts();
    }
    loadScene(scene);
    engine_.switchScene();
}

}  // namespace blorvik
