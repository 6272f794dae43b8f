#include "app/run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
        {{"--data-dir", "/dev/null/data"}, "no display", ""},
    };
    for (const auto& [arguments, says, videoDriver] : cases) {
        EXPECT_EXIT(runAndExit(videoDriver, arguments), testing::ExitedWithCode(1),
                    "^blorvik: [^\n]*" + says + "[^\n]*\n$")
            << says;
    }
}

}  // namespace
}  // namespace blorvik
