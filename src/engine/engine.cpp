#include "engine/engine.h"

#include "engine/render/camera.h"

namespace blorvik {

Engine::Engine(const EngineSettings& settings, std::vector<SceneEntry> scenes)
    : dataFolder_(settings.dataFolder, settings.diskSync),
      log_(settings.dataFolder / "game.log", settings.log),
      clock_(settings.calendar),
      random_(settings.seed),
      scenes_(std::move(scenes)) {
    lifecycle_.faults = settings.faults;
}

Engine::~Engine() {
    clear();
}

void Engine::clear() {
    scenes_.cancel();
    try {
        graph_.clear();
    } catch (const SceneError& error) {
        logError("{}", error.what());
    }
    scheduler_.clear();
    resetRunStatics();
    if (hasQuit_) {
        settings_.flush();
        saveFile_.flush();
    }
}

template <class Work>
void Engine::stage(const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (lifecycle_.faults == FaultPolicy::Throw) throw;
        // As for a component's: one that comes back in every frame is told once.
        if (reportedFaults_.emplace(error.what()).second) logError("{}", error.what());
    }
}

void Engine::step(float dt) {
    clock_.advance(dt, lifecycle_.held);

    stage([this] { onPlatformEvents(); });
    stage([this] { ui_.update(); });

    stage([this] { graph_.runStarts(); });

    if (!lifecycle_.held) {
        stage([this] { physics_.update(deltaTime()); });

        stage([this] { graph_.runUpdates(); });
        stage([this] { scheduler_.step(); });
        stage([this] { navigation_.update(deltaTime()); });

        stage([this] {
            // The camera as it was last drawn: it follows its target later in the frame.
            const Camera* camera = drawingCamera();
            const Vec2 window = ui_.windowSize();
            std::optional<Frustum> view;
            if (camera && window.x > 0 && window.y > 0) view = camera->view(window.x / window.y).frustum;
            animation_.step(view ? &*view : nullptr);
        });

        stage([this] { graph_.runStarts(); });  // So that nothing is drawn before its onStart.
        stage([this] { graph_.runLateUpdates(); });
    }

    stage([this] { graph_.destroyDoomed(); });
    if (!lifecycle_.held) stage([this] { switchScene(); });

    stage([this, dt] {
        const Camera* camera = drawingCamera();
        audio_.update(dt, camera ? &camera->node() : nullptr);
    });
}

void Engine::switchScene() {
    scenes_.step();
    graph_.runStarts();
}

void Engine::setWindowFocus(bool focused) {
    windowFocused_ = focused;
    refreshFocus();
}

void Engine::setHeld(bool held) {
    lifecycle_.held = held;
    refreshFocus();
}

void Engine::refreshFocus() {
    const bool focused = windowFocused_ && !lifecycle_.held;
    if (std::exchange(lifecycle_.focused, focused) == focused) return;
    // On a phone an app that loses the focus is paused too, and the game's rules rely on hearing both.
    graph_.notifyFocus(focused);
    graph_.notifyPause(!focused);
    audio_.refresh();
}

void Engine::quit() {
    hasQuit_ = true;  // First, so that what is stored is written even if a last hook fails.
    graph_.notifyQuit();
}

}  // namespace blorvik
