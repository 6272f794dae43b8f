// Measures the cases of cases.cpp against the budgets, on all the cores that it may use and on 8 of them.
// Usage: blorvik_bench [--frames N] [--pictures FOLDER] [--cores all|N]... [CASE...]

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "cases.h"
#include "engine/audio/speaker.h"
#include "engine/core/files.h"
#include "engine/render/pass_clock.h"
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
/// The budgets are for a machine with this many, all drawing.
constexpr int kBudgetedCores = 8;
/// Of the frames of the tour, so many again are drawn once more with each pass timed on its own.
constexpr int kTimedPassesShare = 5;

/// A number of cores to run on, and to have the driver draw with; 0 for all that the process may use.
using Cores = int;

struct BenchOptions {
    int frames = 900;   ///< Fewer make the same tour faster.
    fs::path pictures;  ///< If set, views from along the tour are saved there, to judge a change by.
    std::vector<Cores> cores;
};

/// One figure of one run, as it goes from the measuring process to the one that reports.
struct Row {
    std::string figure;
    double value = 0;
    std::optional<double> budget;
};

/// The figures of the run under way, in order.
std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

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
    rows().push_back({std::string(figure), value, budget});
}

void reportFrames(const std::vector<Sample>& samples) {
    report("whole frame, median (ms)", percentile(samples, &Sample::whole, 50), 16.7);
    report("whole frame, 99th percentile (ms)", percentile(samples, &Sample::whole, 99), 25);
    report("  longest frame (ms)", percentile(samples, &Sample::whole, 100));
    // Processor time stays comparable on a busy machine, where the clock does not.
    // Half the processor time of the frames of old, which the machine of the budgets should then draw in time.
    report("  processor time, all threads, median (ms)", percentile(samples, &Sample::allThreads, 50), 75);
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

/// The tour drawn once more, shorter, with the driver made to finish each pass before the next. A frame takes longer
/// so, and a pass's share is what matters.
void measurePasses(const BenchCase& bench, const BenchOptions& options, App& app, Renderer& renderer, Window& window) {
    const int frames = std::max(options.frames / kTimedPassesShare, 1);
    PassClock clock;
    renderer.timePasses(&clock);
    for (int frame = 0; frame < frames; ++frame) {
        if (bench.play) bench.play(static_cast<float>(frame) / static_cast<float>(frames));
        app.engine().step(kFrame);
        renderer.draw();
        window.present();
        clock.lap("presenting");
    }
    renderer.timePasses(nullptr);

    const auto mean = [frames](double total) { return total / frames; };
    double processor = 0, wall = 0;
    for (const PassTime& pass : clock.passes()) {
        report(fmt::format("pass: {}, processor (ms)", pass.name), mean(pass.processor));
        processor += pass.processor;
        wall += pass.wall;
    }
    report("passes together, processor (ms)", mean(processor));
    for (const PassTime& pass : clock.passes()) report(fmt::format("pass: {}, clock (ms)", pass.name), mean(pass.wall));
    report("passes together, clock (ms)", mean(wall));
    std::vector<PassTime> details = clock.details();
    std::ranges::sort(details, std::greater{}, &PassTime::processor);
    for (const PassTime& detail : details) {
        const bool isShader = !detail.name.starts_with("shadow map:") && !detail.name.starts_with("picture:");
        report(fmt::format("{}{}, processor (ms)", isShader ? "mesh shader: " : "", detail.name),
               mean(detail.processor));
    }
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

void measure(const BenchCase& bench, const BenchOptions& options, const fs::path& dataFolder, bool takesPictures) {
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
        if (takesPictures && !options.pictures.empty() && frame * kPictures % options.frames < kPictures) {
            renderer.capture().savePng(options.pictures / fmt::format("{}-{:04}.png", bench.name, frame));
        }
    }
    reportFrames(samples);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("peak memory (MB)", static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte, 220);
    measurePasses(bench, options, app, renderer, window);
    if (bench.multiply) measureCrowds(bench, app);
}

/// The cores that this process may run on.
cpu_set_t allowedCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof(cores), &cores);
    return cores;
}

int countOf(Cores cores) {
    const cpu_set_t allowed = allowedCores();
    return cores == 0 ? CPU_COUNT(&allowed) : std::min(cores, CPU_COUNT(&allowed));
}

std::string nameOf(Cores cores) {
    return cores == 0 ? fmt::format("all {} cores", countOf(0)) : fmt::format("{} cores", countOf(cores));
}

/// Keeps this process, and the driver's threads that it starts, to the first cores that it may use, and has the
/// driver draw with one thread for each.
void runOn(Cores cores) {
    const cpu_set_t allowed = allowedCores();
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < countOf(cores); ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &chosen), ++taken;
    }
    sched_setaffinity(0, sizeof(chosen), &chosen);
    setenv("LP_NUM_THREADS", std::to_string(countOf(cores)).c_str(), 1);
}

void writeRows(int to) {
    std::string text;
    for (const Row& row : rows()) {
        text += fmt::format("{}\t{}\t{}\n", row.figure, row.value, row.budget ? fmt::format("{}", *row.budget) : "");
    }
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t now = write(to, text.data() + written, text.size() - written);
        if (now <= 0) break;
        written += static_cast<std::size_t>(now);
    }
}

std::vector<Row> readRows(int from) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t now; (now = read(from, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), now);
    std::vector<Row> read;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = text.substr(at, end - at);
        const std::size_t first = line.find('\t'), second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::string budget = line.substr(second + 1);
        read.push_back({line.substr(0, first), std::strtod(line.c_str() + first + 1, nullptr),
                        budget.empty() ? std::nullopt : std::optional(std::strtod(budget.c_str(), nullptr))});
    }
    return read;
}

/// In a process of its own, so that the launch time and the peak memory are this case's alone.
std::optional<std::vector<Row>> measureApart(const BenchCase& bench, const BenchOptions& options, Cores cores,
                                             bool takesPictures) {
    std::string dataFolder = fs::temp_directory_path() / "blorvik-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) throw fs::filesystem_error("mkdtemp", {errno, std::generic_category()});
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw fs::filesystem_error("pipe", {errno, std::generic_category()});
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        try {
            runOn(cores);
            measure(bench, options, dataFolder, takesPictures);
        } catch (const std::exception& error) {
            fmt::print("  not measured on {}: {}\n", nameOf(cores), error.what());
            std::exit(EXIT_FAILURE);
        }
        writeRows(pipe[1]);
        std::exit(EXIT_SUCCESS);
    }
    close(pipe[1]);
    std::vector<Row> measured = child > 0 ? readRows(pipe[0]) : std::vector<Row>{};
    close(pipe[0]);
    int status = EXIT_FAILURE;
    if (child > 0) waitpid(child, &status, 0);
    fs::remove_all(dataFolder);
    // A case that crashed says so, rather than be left out of the report unseen.
    if (WIFSIGNALED(status))
        fmt::print("{}: not measured on {}, as it stopped on signal {}\n", bench.name, nameOf(cores), WTERMSIG(status));
    if (status != 0) return std::nullopt;
    return measured;
}

/// One column for each number of cores; a budget is judged by the last, which is the budgets' own if it was run.
void printSideBySide(std::string_view title, const std::vector<std::string>& columns,
                     const std::vector<std::vector<Row>>& runs) {
    fmt::print("{:<58}", title);
    for (const std::string& column : columns) fmt::print("{:>16}", column);
    fmt::print("{:>8}\n", "budget");
    for (std::size_t i = 0; i < runs.front().size(); ++i) {
        const Row& first = runs.front()[i];
        fmt::print("  {:<56}", first.figure);
        const Row* judged = &first;
        for (const std::vector<Row>& run : runs) {
            const auto found = std::ranges::find(run, first.figure, &Row::figure);
            if (found == run.end()) {
                fmt::print("{:>16}", "-");
                continue;
            }
            fmt::print("{:>16.2f}", found->value);
            judged = &*found;
        }
        if (judged->budget) {
            fmt::print("{:>8.5g}  {}", *judged->budget, judged->value <= *judged->budget ? "ok" : "OVER");
        }
        fmt::print("\n");
    }
}

bool measureCase(const BenchCase& bench, const BenchOptions& options) {
    std::vector<std::string> columns;
    std::vector<std::vector<Row>> runs;
    bool allMeasured = true;
    for (const Cores cores : options.cores) {
        std::optional<std::vector<Row>> run = measureApart(bench, options, cores, runs.empty());
        allMeasured &= run.has_value();
        if (!run) continue;
        columns.push_back(nameOf(cores));
        runs.push_back(std::move(*run));
    }
    if (!runs.empty()) printSideBySide(bench.name, columns, runs);
    std::fflush(stdout);
    return allMeasured;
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
        if (name == "--cores" && hasValue) {
            const std::string_view cores = arguments[++i];
            options.cores.push_back(cores == "all" ? 0 : std::max(std::atoi(cores.data()), 1));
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
    if (options.cores.empty()) options.cores = {0, kBudgetedCores};
    bool allMeasured = true;
    for (const BenchCase& bench : chosen.empty() ? all : chosen) allMeasured &= measureCase(bench, options);
    report("binary and assets (MB)", installedSize(), 20);
    printSideBySide("on disk", {""}, {rows()});
    return allMeasured ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace blorvik

int main(int argc, char** argv) {
    return blorvik::runBench(std::span(argv, argc).subspan(1));
}
