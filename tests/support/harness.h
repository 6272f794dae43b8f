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
#include "engine/scene/scene_graph.h"

namespace blorvik {

class App;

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

    // The log

    /// How many lines hold `text`.
    int logged(std::string_view text) const;
    /// The warnings and errors.
    std::vector<std::string> problems() const;
    void clearLog() { log_.clear(); }

private:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    std::uint64_t seed_;
    std::filesystem::path dataFolder_;
    std::chrono::local_seconds localTime_;
    double secondsSinceLocalTime_ = 0;
    std::vector<LogLine> log_;
    std::unique_ptr<App> app_;
};

}  // namespace blorvik
