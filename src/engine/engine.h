#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/callback.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"

namespace blorvik {

/// All that a run takes from the outside, besides its input and its frame lengths.
struct EngineSettings {
    std::filesystem::path dataFolder;
    DataFolder::Sync diskSync = DataFolder::Sync::Wait;
    std::uint64_t seed = 1;
    Calendar calendar = systemCalendar;
    LogSettings log;
    FaultPolicy faults = FaultPolicy::Throw;
};

/// One run of the app: owns the engine's services and steps them in order. It needs no window; drawing a frame
/// is the caller's business.
class Engine : public Service<Engine> {
public:
    Engine(const EngineSettings& settings, std::vector<SceneEntry> scenes);
    ~Engine();

    /// Fires at the start of every frame, also a held one: the moment for the platform to deliver its events.
    Event<> onPlatformEvents;

    /// Runs one frame of `dt` real seconds.
    void step(float dt);
    /// Carries out a pending scene load without waiting for a frame.
    void switchScene();

    /// Whether the window has the player's attention.
    void setWindowFocus(bool focused);
    /// Holds the game behind something that takes the focus; see Lifecycle::held.
    void setHeld(bool held);
    /// Tells every component that the app is about to end. What is unsaved after their last hooks is stored.
    void quit();
    /// Destroys every node while the services are still there for their last hooks. Whoever owns further services
    /// calls it before those go.
    void clear();

private:
    void refreshFocus();
    /// Runs one step of the frame. A fault that no component caught is treated as the lifecycle's FaultPolicy says.
    template <class Work>
    void stage(const Work& work);

    // In order of need: each may use those above it for as long as it lives.
    DataFolder dataFolder_;
    Log log_;
    Settings settings_{dataFolder_};
    SaveFile saveFile_{dataFolder_};
    Lifecycle lifecycle_;
    Clock clock_;
    GameRandom random_;
    Scheduler scheduler_;
    Physics physics_;
    Navigation navigation_;
    Animation animation_;
    Audio audio_;
    Input input_;
    Ui ui_;
    SceneGraph graph_;
    SceneSwitcher scenes_;

    bool windowFocused_ = true;
    bool hasQuit_ = false;
    std::set<std::string> reportedFaults_;
};

inline Engine& engine() {
    return Engine::get();
}

}  // namespace blorvik
