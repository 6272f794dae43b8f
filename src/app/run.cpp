#include "app/run.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <thread>

#include <SDL_messagebox.h>

#include "app/command_line.h"
#include "engine/render/renderer.h"
#include "platform/desktop_platform.h"

namespace blorvik {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr float kFixedFrame = 1.0F / 60;
/// After a longer hitch the game runs slow for a moment instead of jumping ahead.
constexpr float kLongestFrame = 0.1F;

volatile std::sig_atomic_t stopRequested = 0;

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

/// While it lives, being told to stop by the system ends the game as closing its window does, saving on the way.
/// A second time ends it at once.
class StopSignals {
public:
    StopSignals() {
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = [](int) { stopRequested = 1; };
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &before_[i]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &before_[i], nullptr);
    }

private:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, kSignals.size()> before_{};
};

void loop(const Options& options, App& app, Renderer& renderer, Window& window) {
    FramePacer pacer;
    for (std::int64_t drawn = 0; !lifecycle().quitRequested && !stopRequested && drawn != options.frames; ++drawn) {
        const float dt = options.frames ? kFixedFrame : pacer.next();
        // As on a phone, the game stands still while the player is elsewhere.
        const bool away = !options.frames && !window.hasFocus();
        window.deliverEvents(away);
        if (!away) app.engine().step(dt);
        renderer.draw();
        window.present();
        desktop().device.watchdog.heartbeat();
    }
}

void play(const Options& options) {
    Window window(options.window);
    App app(options.app);
    Renderer renderer;
    audio().setSpeaker(openSpeaker());
    window.deliverEvents();  // So that the first scene is built knowing the size of the screen.
    app.start(options.scene);

    try {
        loop(options, app, renderer, window);
    } catch (...) {
        app.engine().quit();  // So that what the player has earned is written on the way out.
        throw;
    }

    const Screenshot lastFrame = options.screenshot.empty() ? Screenshot{} : renderer.capture();
    app.engine().quit();
    if (!options.screenshot.empty()) lastFrame.savePng(options.screenshot);
}

[[noreturn]] void writeStoredAndAbort() {
    static std::atomic_flag once;
    if (!once.test_and_set()) {
        try {
            if (Settings::exists()) settings().flush();
            if (SaveFile::exists()) saveFile().flush();
        } catch (...) {  // NOLINT(bugprone-empty-catch): nothing more can be done on the way down.
        }
    }
    std::abort();
}

}  // namespace

void keepStoredOnFatalErrors() {
    std::set_terminate(writeStoredAndAbort);
}

int run(int argc, const char* const* argv) {
    std::optional<Options> options;
    try {
        options = parseCommandLine(argc, argv);
        if (!options) return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "blorvik: {}\n", error.what());
        return EXIT_FAILURE;
    }
    keepStoredOnFatalErrors();
    const StopSignals signals;
    try {
        play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "blorvik: {}\n", error.what());
        // One started from a menu or an icon has no console to read. A scripted run must not wait for a click.
        if (!options->frames) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Blorvik", error.what(), nullptr);
        return EXIT_FAILURE;
    }
}

}  // namespace blorvik
