// Measures the cases of cases.cpp against the budgets.
// Usage: blorvik_bench [--frames N] [--pictures FOLDER] [CASE...]

#include <cstdlib>
#include <ctime>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "cases.h"
#include "engine/audio/speaker.h"
#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/allocations.h"
#include "support/test_switches.h"

namespace blorvik {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0F / 60;
constexpr int kSettlingFrames = 20 * 60;  ///< Undrawn: fades and hints go, and the rivals get about.
constexpr int kWarmUpFrames = 3;
constexpr int kSimulatedFrames = 120;
constexpr int kPictures = 12;
constexpr double kMegabyte = 1 << 20;

struct BenchOptions {
    int frames = 900;   ///< Fewer make the same tour faster.
    fs::path pictures;  ///< If set, views from along the tour are saved there, to judge a change by.
};

class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock) {}

    double milliseconds() const { return now() - start_; }

private:
    double now() const {
        timespec time{};
        clock_gettime(clock_, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    clockid_t clock_;
    double start_ = now();
};

struct Sample {
    double whole, allThreads, mainThread, simulation, allocations, drawCalls, triangles, shadowTriangles;
};

double percentile(std::vector<Sample> samples, double Sample::*figure, std::size_t percent) {
    std::ranges::sort(samples, {}, figure);
    return samples[(samples.size() - 1) * percent / 100].*figure;
}

void report(std::string_view figure, double value, std::optional<double> budget = {}) {
    const std::string limit = budget ? fmt::format("{:>8.5g}  {}", *budget, value <= *budget ? "ok" : "OVER") : "";
    fmt::print("  {:<44}{:>10.2f}{}\n", figure, value, limit);
}

void reportFrames(const std::vector<Sample>& samples) {
    report("whole frame, median (ms)", percentile(samples, &Sample::whole, 50), 16.7);
    report("whole frame, 99th percentile (ms)", percentile(samples, &Sample::whole, 99), 25);
    report("  longest frame (ms)", percentile(samples, &Sample::whole, 100));
    // Processor time stays comparable on a busy machine, where the clock does not.
    report("  processor time, all threads, median (ms)", percentile(samples, &Sample::allThreads, 50));
    report("  processor time, all threads, 99th (ms)", percentile(samples, &Sample::allThreads, 99));
    report("  processor time, main thread, median (ms)", percentile(samples, &Sample::mainThread, 50));
    report("  processor time, main thread, most (ms)", percentile(samples, &Sample::mainThread, 100));
    // The same work costs more here, where drawing has just filled the caches with pixels.
    report("  simulation between draws, median (ms)", percentile(samples, &Sample::simulation, 50));
    report("draw calls, most", percentile(samples, &Sample::drawCalls, 100), 150);
    report("triangles in view, most", percentile(samples, &Sample::triangles, 100), 60000);
    report("  shadow triangles, median", percentile(samples, &Sample::shadowTriangles, 50));
    report("heap allocations in a frame, median", percentile(samples, &Sample::allocations, 50), 0);
}

Sample measureFrame(App& app, Renderer& renderer, Window& window) {
    const Stopwatch whole, allThreads(CLOCK_PROCESS_CPUTIME_ID), mainThread(CLOCK_THREAD_CPUTIME_ID);
    const std::size_t allocationsBefore = allocationCount();
    app.engine().step(kFrame);
    const double simulation = mainThread.milliseconds();
    const FrameStats stats = renderer.draw();
    window.present();
    renderer.finish();
    return {.whole = whole.milliseconds(),
            .allThreads = allThreads.milliseconds(),
            .mainThread = mainThread.milliseconds(),
            .simulation = simulation,
            .allocations = static_cast<double>(allocationCount() - allocationsBefore),
            .drawCalls = static_cast<double>(stats.drawCalls),
            .triangles = static_cast<double>(stats.triangles),
            .shadowTriangles = static_cast<double>(stats.shadowTriangles)};
}

/// The simulation alone, along the tour that is then drawn.
void measureUndrawnTour(const BenchCase& bench, const BenchOptions& options, App& app) {
    std::vector<Sample> samples;
    for (int frame = 0; frame < options.frames; ++frame) {
        if (bench.play) bench.play(static_cast<float>(frame) / static_cast<float>(options.frames));
        const Stopwatch simulation(CLOCK_THREAD_CPUTIME_ID);
        app.engine().step(kFrame);
        samples.push_back({.simulation = simulation.milliseconds()});
    }
    report("simulation alone, median (ms)", percentile(samples, &Sample::simulation, 50), 0.3);
    report("  simulation alone, most (ms)", percentile(samples, &Sample::simulation, 100));
}

/// The budget for a larger crowd is the smallest one's time, multiplied as the crowd is.
void measureCrowds(const BenchCase& bench, App& app) {
    std::optional<double> single;
    for (const int times : {1, 10, 100}) {
        const int creatures = bench.multiply(times);
        std::vector<Sample> samples;
        for (int frame = 0; frame < kSimulatedFrames; ++frame) {
            const Stopwatch simulation(CLOCK_THREAD_CPUTIME_ID);
            app.engine().step(kFrame);
            samples.push_back({.simulation = simulation.milliseconds()});
        }
        const double median = percentile(samples, &Sample::simulation, 50);
        report(fmt::format("simulation alone, {} creatures (ms)", creatures), median, single ? *single * times : 0.3);
        if (!single) single = median;
    }
}

void measure(const BenchCase& bench, const BenchOptions& options, const fs::path& dataFolder) {
    const Stopwatch launch, launchWork(CLOCK_THREAD_CPUTIME_ID);
    Window window({.waitForDisplay = false, .offscreen = true});
    App app({.engine = {.dataFolder = dataFolder}});
    serveSwitchesWithoutAppOpen(dataFolder / "switches.json");
    Renderer renderer;
    audio().setSpeaker(openSpeaker());
    if (bench.beforeLoad) bench.beforeLoad();
    const Stopwatch load;
    app.start(bench.scene);
    const double loadTime = load.milliseconds();
    measureFrame(app, renderer, window);
    report("launch to first frame (ms)", launch.milliseconds(), 700);
    report("  processor time, main thread (ms)", launchWork.milliseconds());
    report("scene load (ms)", loadTime, 300);
    if (bench.afterLoad) bench.afterLoad();
    for (int frame = 0; frame < kSettlingFrames; ++frame) app.engine().step(kFrame);
    measureUndrawnTour(bench, options, app);

    std::vector<Sample> samples;
    for (int frame = -kWarmUpFrames; frame < options.frames; ++frame) {
        if (bench.play) bench.play(static_cast<float>(std::max(frame, 0)) / static_cast<float>(options.frames));
        const Sample sample = measureFrame(app, renderer, window);
        if (frame < 0) continue;
        samples.push_back(sample);
        if (!options.pictures.empty() && frame * kPictures % options.frames < kPictures) {
            renderer.capture().savePng(options.pictures / fmt::format("{}-{:04}.png", bench.name, frame));
        }
    }
    reportFrames(samples);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("peak memory (MB)", static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte, 220);
    if (bench.multiply) measureCrowds(bench, app);
}

/// In a process of its own, so that the launch time and the peak memory are this case's alone.
bool measureApart(const BenchCase& bench, const BenchOptions& options) {
    fmt::print("{:<46}{:>10}{:>8}\n", bench.name, "measured", "budget");
    std::fflush(stdout);
    std::string dataFolder = fs::temp_directory_path() / "blorvik-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) throw fs::filesystem_error("mkdtemp", {errno, std::generic_category()});
    const pid_t child = fork();
    if (child == 0) {
        try {
            measure(bench, options, dataFolder);
        } catch (const std::exception& error) {
            fmt::print("  not measured: {}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }
    int status = EXIT_FAILURE;
    if (child > 0) waitpid(child, &status, 0);
    fs::remove_all(dataFolder);
    return status == 0;
}

double installedSize() {
    const fs::path assets = assetPath("shaders").parent_path();
    std::error_code notBuilt;
    std::uintmax_t bytes = fs::file_size(assets.parent_path() / "blorvik", notBuilt);
    if (notBuilt) bytes = fs::file_size("/proc/self/exe");  // The same code, give or take this file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / kMegabyte;
}

int runBench(std::span<char*> arguments) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::vector<BenchCase> all = benchCases();
    std::vector<BenchCase> chosen;
    BenchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (name == "--frames" && hasValue) {
            options.frames = std::max(std::atoi(arguments[++i]), 1);
            continue;
        }
        if (name == "--pictures" && hasValue) {
            options.pictures = arguments[++i];
            continue;
        }
        const auto found = std::ranges::find(all, name, &BenchCase::name);
        if (found == all.end()) {
            fmt::print(stderr, "There is no case \"{}\"; see bench/cases.cpp.\n", name);
            return EXIT_FAILURE;
        }
        chosen.push_back(*found);
    }
    if (!options.pictures.empty()) fs::create_directories(options.pictures);
    bool allMeasured = true;
    for (const BenchCase& bench : chosen.empty() ? all : chosen) allMeasured &= measureApart(bench, options);
    fmt::print("on disk\n");
    report("binary and assets (MB)", installedSize(), 20);
    return allMeasured ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace blorvik

int main(int argc, char** argv) {
    return blorvik::runBench(std::span(argv, argc).subspan(1));
}
