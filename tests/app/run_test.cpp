/*
 * Runs the whole program through its entry point and judges it from outside: by exit code, error
 * output and the files it leaves. Runs that must fail or be killed happen in child processes, so
 * the test itself survives them. The harness mostly serves to provide a data folder, and its own
 * game is quit before another one starts.
 */
#include "app/run.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/settings.h"
#include "support/harness.h"

namespace blorvik {
namespace {

/// Runs the game in a child process with the given video driver and no display, and ends that with its exit code.
[[noreturn]] void runAndExit(const char* videoDriver, std::vector<const char*> arguments) {
    // Without these, SDL cannot reach a real display, so the result does not depend on the machine
    // that runs the tests.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    arguments.insert(arguments.begin(), "blorvik");
    // Leaves at once with the game's code, without running the exit handlers or static destructors
    // of the test program.
    std::_Exit(run(static_cast<int>(arguments.size()), arguments.data()));
}

TEST(RunDeathTest, EachFailureIsOneClearLine) {
    // This style starts the test program afresh for each death test instead of carrying on in a
    // bare fork, which is risky once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        std::vector<const char*> arguments;
        std::string says;
        const char* videoDriver = "offscreen";
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"--size"}, "--size"},
        {{"--size", "1280"}, "--size needs WxH"},
        {{"--size", "0x720"}, "--size needs WxH"},
        {{"--size", "640x480x"}, "--size needs WxH"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--scene", "Moon"}, "no scene \"Moon\".*Startup"},
        {{"--data-dir", "/dev/null/data"}, "/dev/null/data"},
        {{"--data-dir", "/dev/null/data"}, "no display", ""},
    };
    for (const auto& [arguments, says, videoDriver] : cases) {
        // The pattern spans the whole error output: one line that starts with the program's name,
        // holds the expected words and ends in the only line break.
        EXPECT_EXIT(runAndExit(videoDriver, arguments), testing::ExitedWithCode(1),
                    "^blorvik: [^\n]*" + says + "[^\n]*\n$")
            << says;
    }
}

TEST(Run, SavesTheLastFrameAtTheAskedSizeOrSaysThatItCouldNot) {
    Harness game;
    game.quit();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path& folder = game.dataFolder();
    const auto shoot = [&folder](const std::filesystem::path& file) {
        const std::array arguments{"blorvik",  "--data-dir", folder.c_str(), "--size",    "120x90",
                                   "--frames", "2",          "--screenshot", file.c_str()};
        return run(arguments.size(), arguments.data());
    };

    ASSERT_EQ(shoot(folder / "frame.png"), 0);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of length, 4 of chunk type,
    // then width and height in 4 big-endian bytes each. Both sizes are below 128, so they fit into
    // one char even where that is signed.
    std::array<char, 24> header{};
    std::ifstream(folder / "frame.png", std::ios::binary).read(header.data(), header.size());
    EXPECT_EQ(header[19], 120);  // The low bytes of the width and the height.
    EXPECT_EQ(header[23], 90);

    // The folder does not exist, so the picture cannot be written and the run has to report that.
    EXPECT_EQ(shoot(folder / "missing/frame.png"), 1);
}

/// Whether the stored settings, as the disk holds them, say that the first run has been given its money.
bool firstRunIsStored(const std::filesystem::path& folder) {
    std::ifstream file(folder / "settings.json");
    // A file that is missing reads as empty text, and so counts as not stored.
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    return text.find("\"firsttimer\": 1") != std::string::npos;
}

TEST(Run, BeingToldToStopSavesWhatIsStored) {
    Harness game;
    game.quit();
    const std::filesystem::path& folder = game.dataFolder();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Cleared for each signal, or the files of the round before would satisfy the checks of
        // this one.
        std::filesystem::remove(folder / "settings.json");
        std::filesystem::remove(folder / "analytics.jsonl");
        const pid_t child = fork();
        if (child == 0) {
            // Far more frames than the test waits for, so that it is the signal that ends the run.
            const std::array arguments{"blorvik", "--data-dir", folder.c_str(), "--frames", "1000000"};
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::_Exit(run(arguments.size(), arguments.data()));
        }
        // The first run's grant is stored at once, but reaches the disk only with the next flush.
        for (int wait = 0; wait < 100 && !std::filesystem::exists(folder / "analytics.jsonl"); ++wait) {
            // Polls for up to 100 x 100 ms, or ten seconds, until the child has written its first
            // analytics.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Shows that the money is not on disk yet, so finding it there later is owed to the
        // signal.
        EXPECT_FALSE(firstRunIsStored(folder));
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        // The child must exit normally with 0; dying of the signal would not count.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(firstRunIsStored(folder));
    }
}

TEST(Run, AFaultThatEndsTheProcessStillSavesWhatIsStored) {
    Harness game;
    game.quit();
    const pid_t child = fork();
    if (child == 0) {
        game.launch();
        keepStoredOnFatalErrors();
        // Stored without a flush, so only the handler for fatal errors can bring it to the disk.
        settings().set("firsttimer", 1);
        std::terminate();
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Saving must not swallow the fault: the process still has to die of the abort.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
    EXPECT_TRUE(firstRunIsStored(game.dataFolder()));
}

}  // namespace
}  // namespace blorvik
