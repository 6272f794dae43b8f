#include "app/run.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "engine/render/renderer.h"
#include "platform/desktop_platform.h"

namespace blorvik {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr float kFixedFrame = 1.0F / 60;
/// After a longer hitch the game runs slow for a moment instead of jumping ahead.
constexpr float kLongestFrame = 0.1F;

/// Measures frames, and keeps them from coming faster than the target where the display does not.
class FramePacer {
public:
    /// Waits for the next frame and returns its length in seconds.
    float next() {
        // A little short, so that a display of the same rate sets the pace.
        std::this_thread::sleep_for(Seconds(0.97F / lifecycle().targetFrameRate) - (now() - last_));
        const auto previous = std::exchange(last_, now());
        return std::min(Seconds(last_ - previous).count(), kLongestFrame);
    }

private:
    static std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }

    std::chrono::steady_clock::time_point last_ = now();
};

void play(const Options& options) {
    Window window(options.window);
    App app(options.app);
    Renderer renderer;
    audio().setSpeaker(openSpeaker());
    window.deliverEvents();  // So that the first scene is built knowing the size of the screen.
    app.start(options.scene);

    FramePacer pacer;
    for (std::int64_t drawn = 0; !lifecycle().quitRequested && drawn != options.frames; ++drawn) {
        const float dt = options.frames ? kFixedFrame : pacer.next();
        // As on a phone, the game stands still while the player is elsewhere.
        const bool away = !options.frames && !window.hasFocus();
        window.deliverEvents(away);
        if (!away) app.engine().step(dt);
        renderer.draw();
        window.present();
        desktop().device.watchdog.heartbeat();
    }

    const Screenshot lastFrame = options.screenshot.empty() ? Screenshot{} : renderer.capture();
    app.engine().quit();
    if (!options.screenshot.empty()) lastFrame.savePng(options.screenshot);
}

}  // namespace

int run(int argc, const char* const* argv) {
    try {
        if (const std::optional<Options> options = parseCommandLine(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "blorvik: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace blorvik
