#include "engine/engine.h"

#include "engine/render/camera.h"

namespace blorvik {

Engine::Engine(const EngineSettings& settings, std::vector<SceneEntry> scenes)
    : dataFolder_(settings.dataFolder, settings.diskSync),
      log_(settings.dataFolder / "game.log", settings.log),
      clock_(settings.calendar),
      random_(settings.seed),
      scenes_(std::move(scenes)) {}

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

void Engine::step(float dt) {
    clock_.advance(dt, lifecycle_.held);

    onPlatformEvents();
    ui_.update();

    graph_.runStarts();

    if (!lifecycle_.held) {
        physics_.update(deltaTime());

        graph_.runUpdates();
        scheduler_.step();
        navigation_.update(deltaTime());

        // The camera as it was last drawn: it follows its target later in the frame.
        const Camera* camera = drawingCamera();
        const Vec2 window = ui_.windowSize();
        std::optional<Frustum> view;
        if (camera && window.x > 0 && window.y > 0) view = camera->view(window.x / window.y).frustum;
        animation_.step(view ? &*view : nullptr);

        graph_.runStarts();  // So that nothing is drawn before its onStart.
        graph_.runLateUpdates();
    }

    graph_.destroyDoomed();
    if (!lifecycle_.held) switchScene();

    const Camera* camera = drawingCamera();
    audio_.update(dt, camera ? &camera->node() : nullptr);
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
    graph_.notifyQuit();
    hasQuit_ = true;
}

}  // namespace blorvik
