/*
 * Runs the app inside a temporary folder, advances it by hand and records what it logs and plays.
 * launch() ties the app to the harness through callbacks that hold `this`: one for the calendar,
 * one for the log, one for the sounds. Frames all pass through step(), which the other timed
 * methods count or repeat. kill() takes down display and app together, while folder, clock, log
 * and sounds stay for the next launch().
 */
#include "support/harness.h"

#include <cstdlib>

#include "app/app.h"
#include "content/startup/lasting_services.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "support/allocations.h"
#include "support/test_switches.h"

namespace blorvik {
namespace {

using namespace std::chrono_literals;
constexpr std::chrono::local_seconds kFirstLaunch = std::chrono::local_days{2026y / 3 / 10} + 12h;
/// So that keeping the record does not show up in allocationsIn.
constexpr std::size_t kSoundsWithoutAllocating = 4096;

std::filesystem::path makeTemporaryFolder() {
    // mkdtemp writes the real name over the six X's, so the pattern has to be a string of our own,
    // and holds the folder's path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "blorvik-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

// The window comes first, so that its GL context is there when the renderer is built and still
// there when it is destroyed.
struct Harness::Display {
    Window window{{.size = {16, 16}, .offscreen = true}};
    Renderer renderer;
};

Harness::Harness(std::uint64_t seed) : seed_(seed), dataFolder_(makeTemporaryFolder()), localTime_(kFirstLaunch) {
    launch();
}

// The app goes first, so that nothing is using the folder when it is removed. The log belongs to
// the harness and can still be printed. The error codes keep a failed removal from throwing out of
// a destructor.
Harness::~Harness() {
    kill();
    if (testing::Test::HasFailure()) {
        for (const std::string& problem : problems()) fmt::print("logged: {}\n", problem);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
    std::filesystem::remove(switchesFile(), ignored);
}

std::filesystem::path Harness::switchesFile() const {
    // Beside the data folder, so that what a test does to the folder does not change the switches.
    return dataFolder_.string() + "-switches.json";
}

// Needs the last app to be gone, through quit() or kill(): assigning app_ would build the new one
// beside the old. The log and the sounds are not cleared, so after a restart they still count the
// earlier run.
void Harness::launch() {
    AppSettings settings;
    settings.engine.dataFolder = dataFolder_;
    settings.engine.diskSync = DataFolder::Sync::Skip;
    settings.engine.seed = seed_;
    settings.engine.calendar = [this] {
        // Whole seconds only: 59 frames of 1/60 s leave the calendar where it was, and the 60th
        // moves it on by one.
        return localTime_ + std::chrono::seconds{std::int64_t(secondsSinceLocalTime_)};
    };
    settings.engine.log.listener = [this](LogLevel level, std::string_view text) {
        log_.push_back({level, std::string(text)});
    };
    app_ = std::make_unique<App>(settings);
    serveSwitchesWithoutAppOpen(switchesFile());
    sounds_.reserve(kSoundsWithoutAllocating);
    audio().onPlayed.add(Callback<Sound>::unowned([this](Sound sound) { sounds_.push_back(sound.name()); }));
}

void Harness::start(std::string_view scene) {
    app_->start(scene);
}

void Harness::startServices() {
    build("Services", addLastingServices);
    step();
}

void Harness::restart(std::string_view scene) {
    quit();
    launch();
    if (!scene.empty()) start(scene);
}

void Harness::quit() {
    app_->engine().quit();
    kill();
}

// The display is freed while the app still lives. Until the next launch() app_ is null, and only
// calls that do not need it may follow; a second kill() does nothing.
void Harness::kill() {
    display_.reset();
    app_.reset();
}

void Harness::setFocus(bool focused) {
    app_->engine().setWindowFocus(focused);
}

void Harness::step(float dt) {
    // Moved before the engine steps, so code that asks for the date within the frame gets the time
    // at its end.
    secondsSinceLocalTime_ += dt;
    app_->engine().step(dt);
}

void Harness::run(float seconds, float dt) {
    // Rounded, since a quotient of floats can fall just short: half a second at 1/60 must give 30
    // frames, not 29. Less than half a frame gives none.
    for (long frames = std::lround(seconds / dt); frames > 0; --frames) step(dt);
}

bool Harness::runUntil(const std::function<bool()>& done, float timeout, float dt) {
    // Asks before the first step and again after the last. A timeout of 10 s allows 600 steps and
    // 601 questions, and a timeout of 0 asks once without stepping.
    for (long frames = std::lround(timeout / dt); !done(); --frames) {
        if (frames == 0) return false;
        step(dt);
    }
    return true;
}

bool Harness::reaches(std::string_view scene, float timeout, float dt) {
    return runUntil([scene] { return currentSceneName() == scene; }, timeout, dt);
}

void Harness::setLocalTime(std::chrono::local_seconds time) {
    localTime_ = time;
    // The calendar adds these seconds to localTime_, so what has passed since the old setting must
    // not count towards the new one.
    secondsSinceLocalTime_ = 0;
}

int Harness::allocationsIn(int frames) {
    const std::size_t before = allocationCount();
    for (int frame = 0; frame < frames; ++frame) step();
    return static_cast<int>(allocationCount() - before);
}

Node& Harness::build(std::string name, const std::function<void(Node&)>& fill) {
    return sceneGraph().root().buildChild(std::move(name), fill);
}

Node& Harness::node(std::string_view path) {
    Node* found = findNode(path);
    if (!found) found = findNode(path, Search::IncludeInactive);
    // Reached with null only when both searches failed; require() is then called for its
    // exception.
    return found ? *found : sceneGraph().root().require(path);
}

Screenshot Harness::capture() {
    if (!display_) display_ = std::make_unique<Display>();
    return display_->renderer.capture();
}

FrameStats Harness::draw() {
    if (!display_) display_ = std::make_unique<Display>();
    return display_->renderer.draw();
}

Renderer& Harness::renderer() {
    if (!display_) display_ = std::make_unique<Display>();
    return display_->renderer;
}

void Harness::timePasses(PassClock* clock) {
    if (!display_) display_ = std::make_unique<Display>();
    // Given to the present display's renderer. After a restart the next picture makes a new one,
    // which has to be given the clock again.
    display_->renderer.timePasses(clock);
}

int Harness::played(std::string_view sound) const {
    // Counts whole names, whereas logged() looks for a part of the line and counts a line once
    // however often it holds the text.
    return static_cast<int>(std::ranges::count(sounds_, sound));
}

int Harness::logged(std::string_view text) const {
    const auto holdsText = [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(log_, holdsText));
}

std::vector<std::string> Harness::problems() const {
    std::vector<std::string> lines;
    for (const LogLine& line : log_) {
        if (line.level != LogLevel::Info) lines.push_back(line.text);
    }
    return lines;
}

}  // namespace blorvik
