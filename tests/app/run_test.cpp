#include "app/run.h"

#include <fstream>

#include "support/harness.h"

namespace blorvik {
namespace {

/// Runs the game in a child process with the given video driver and no display, and ends that with its exit code.
[[noreturn]] void runAndExit(const char* videoDriver, std::vector<const char*> arguments) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    arguments.insert(arguments.begin(), "blorvik");
    std::_Exit(run(static_cast<int>(arguments.size()), arguments.data()));
}

TEST(RunDeathTest, EachFailureIsOneClearLine) {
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
    std::array<char, 24> header{};
    std::ifstream(folder / "frame.png", std::ios::binary).read(header.data(), header.size());
    EXPECT_EQ(header[19], 120);  // The low bytes of the width and the height.
    EXPECT_EQ(header[23], 90);

    EXPECT_EQ(shoot(folder / "missing/frame.png"), 1);
}

}  // namespace
}  // namespace blorvik
