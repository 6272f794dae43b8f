#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.h"

namespace blorvik {

class DesktopPlatform;

inline constexpr std::string_view kFirstScene = "Startup";

/// A list for the player to read.
std::string sceneNames();
/// Throws StartupError for a name that is no scene.
void requireScene(std::string_view name);

struct AppSettings {
    EngineSettings engine;
    bool offline = false;
    bool usesDesktop = false;  ///< Whether the game may open the browser and write to the clipboard.
};

/// The whole game but its window: the engine, the platform's services and the scenes.
class App {
public:
    explicit App(const AppSettings& settings);
    ~App();

    /// Loads the first scene. Any other than the start-up scene gets the services that that one would have left.
    /// Throws StartupError for a name that is no scene.
    void start(std::string_view scene);

    Engine& engine() { return engine_; }

private:
    Engine engine_;
    std::unique_ptr<DesktopPlatform> platform_;
};

}  // namespace blorvik
