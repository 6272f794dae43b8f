#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {

class App;
class PassClock;
class Renderer;
struct FrameStats;
struct Screenshot;

/// Runs the real game with no window, on a controlled clock and seed, in a data folder of its own.
/// It begins with an empty scene: build nodes into it, or store some settings and then start a real one.
class Harness {
public:
    static constexpr float kFrame = 1.0F / 60;

    explicit Harness(std::uint64_t seed = 1);
    ~Harness();

    // The app's life

    /// Starts a real scene, as --scene does.
    void start(std::string_view scene);
    /// Puts the start-up scene's lasting services into the empty scene.
    void startServices();
    /// Quits normally and launches again on the same data folder, into `scene` or an empty scene.
    void restart(std::string_view scene = {});
    /// Quits normally, so that a test can change the files before launch().
    void quit();
    /// Ends the run without telling it, as a crash does.
    void kill();
    void launch();
    void setFocus(bool focused);
    App& app() { return *app_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Time

    void step(float dt = kFrame);
    /// Steps through `seconds` of real time.
    void run(float seconds, float dt = kFrame);
    /// Steps until `done` holds; false if `timeout` real seconds pass first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float timeout = 10, float dt = kFrame);
    /// Steps until `scene` is the current one; false if `timeout` real seconds pass first.
    [[nodiscard]] bool reaches(std::string_view scene, float timeout = 10, float dt = kFrame);
    /// Sets the wall clock, which then moves on with real time.
    void setLocalTime(std::chrono::local_seconds time);
    /// Steps `frames` frames and counts the operator new calls in them.
    int allocationsIn(int frames);

    // The scene

    /// Adds a top-level node that `fill` builds dormant, as a scene would.
    Node& build(std::string name, const std::function<void(Node&)>& fill);
    /// Finds a node by name or path, an active one for choice. Throws when there is none.
    Node& node(std::string_view path);
    /// The first component of a type, on an active node for choice. Throws when there is none.
    template <class T>
    T& the() {
        T* found = findComponent<T>();
        if (!found) found = findComponent<T>(Search::IncludeInactive);
        return found ? *found : sceneGraph().root().require<T>();
    }

    // The player. Positions are window pixels from the top left, as in a screenshot. Of several shown widgets with
    // one name, the top-most is meant.

    /// Touches the middle of a control for a frame and lifts. Throws when it is hidden or covered, and says by what.
    void tap(std::string_view path);
    void tap(Node& target);
    void tap(Component& control) { tap(control.node()); }
    /// Shown, uncovered and interactable.
    bool canTap(std::string_view path);
    void tapAt(Vec2 pixel);
    void drag(Vec2 from, Vec2 to, float seconds = 0.2F);
    /// Down for one frame, and up for one.
    void pressKey(Hotkey key);
    /// These five do not step: they take effect in the next frame.
    void touchDown(Vec2 pixel, int finger = 0);
    void touchMove(Vec2 pixel, int finger = 0);
    void touchUp(Vec2 pixel, int finger = 0);
    void keyDown(Hotkey key);
    void keyUp(Hotkey key);

    // The screen

    void resize(int width, int height);
    /// The middle of a shown widget.
    Vec2 pixelOf(std::string_view path);
    Vec2 pixelOf(const Node& node);
    /// Whether a widget is on the screen, covered or not; for a node in the world, whether it is active.
    bool visible(std::string_view path);
    /// The first Text or Label3D on the node or below it.
    std::string textOf(std::string_view path);

    // Pictures. The first one makes a GL context; no other test pays for one.

    /// Draws the game as it stands, at the size given to resize().
    Screenshot capture();
    /// Draws a frame as the game's loop does, for what it costs rather than for its picture.
    FrameStats draw();
    /// Books the time of each pass, and of each shader that meshes are drawn with, until given null.
    void timePasses(PassClock* clock);
    /// What draws the pictures, as to how.
    Renderer& renderer();

    // The sounds

    /// How often a sound, such as "steal/cash", has been started.
    int played(std::string_view sound) const;
    const std::vector<std::string_view>& sounds() const { return sounds_; }
    void clearSounds() { sounds_.clear(); }

    // Ads and the platform. To script them, see desktop() in platform/desktop_platform.h.

    /// Steps the few frames that the services need to fetch the switches and load their first ads.
    void waitForAds();
    /// Whether a full-screen ad is open, or opens within two frames, which it steps if it must.
    bool adOpens();
    /// Sits through the full-screen ad that has just been asked for, and closes it. Throws when none opens.
    void watchAd();
    /// Closes it at once; a rewarded ad does not pay. Throws when none opens.
    void leaveAd();
    /// Closes the full-screen ad, if one opens.
    void closeAd();
    bool showsMediumRectangle() const;
    void setOnline(bool online);
    /// The toast on the screen; empty for none.
    std::string toast() const;
    /// The lines of analytics.jsonl that hold `text`.
    std::vector<std::string> analyticsLines(std::string_view text) const;
    /// How often the analytics event `name` was logged.
    int reported(std::string_view name) const;

    // The log

    /// How many lines hold `text`.
    int logged(std::string_view text) const;
    /// The warnings and errors.
    std::vector<std::string> problems() const;
    void clearLog() { log_.clear(); }

private:
    struct Display;
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    Node& widget(std::string_view path);
    std::filesystem::path switchesFile() const;

    std::uint64_t seed_;
    std::filesystem::path dataFolder_;
    std::chrono::local_seconds localTime_;
    double secondsSinceLocalTime_ = 0;
    std::vector<LogLine> log_;
    std::vector<std::string_view> sounds_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Display> display_;
};

}  // namespace blorvik
