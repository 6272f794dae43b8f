/*
 * Turns the program's arguments into Options, or throws StartupError with a message for the
 * player. Defaults are set first, the parser's callbacks overwrite them, and what depends on the
 * final values is settled after parsing. Numbers and sizes arrive as text and go through the
 * helpers here, which set the ranges and word the errors.
 */
#include "app/command_line.h"

#include <charconv>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <SDL_error.h>
#include <SDL_filesystem.h>

namespace blorvik {
namespace {

constexpr int kLongestSide = 8192;

// Takes the text only if all of it is one number within the range. from_chars stops at the first
// character that does not fit, so "12px" is refused by the check of end; a number too large for
// the type is refused by error.
template <class Number>
std::optional<Number> parseWhole(std::string_view text, Number lowest, Number highest) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < lowest || number > highest) return {};
    return number;
}

// The type of lowest sets the upper limit: the 1 given for --frames makes it that of int, while
// --seed names a 64-bit type.
template <class Number>
Number parseCount(std::string_view flag, std::string_view text, Number lowest) {
    if (const auto number = parseWhole(text, lowest, std::numeric_limits<Number>::max())) return *number;
    throw StartupError(fmt::format("{} needs a whole number from {} up, not \"{}\"", flag, lowest, text));
}

// Splits at the first x, so "1280x720x2" leaves "720x2" for the height and is refused, as is a
// side of 0 or an empty one.
glm::ivec2 parseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseWhole(text.substr(0, cross), 1, kLongestSide);
        const auto height = parseWhole(text.substr(cross + 1), 1, kLongestSide);
        if (width && height) return {*width, *height};
    }
    throw StartupError(
        fmt::format("--size needs WxH, such as 1280x720, with sides from 1 to {}, not \"{}\"", kLongestSide, text));
}

std::filesystem::path userDataFolder() {
    // SDL allocates this string, so SDL_free must release it; the return below copies it into a
    // path before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "blorvik"), SDL_free);
    if (!path)
        throw StartupError(fmt::format("cannot use your data folder ({}); name one with --data-dir", SDL_GetError()));
    return path.get();
}

}  // namespace

std::optional<Options> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    options.app.usesDesktop = true;
    options.window.title = "Blorvik";
    EngineSettings& engine = options.app.engine;
    // Stands unless --seed replaces it, so runs differ by default.
    engine.seed = std::random_device{}();
    engine.faults = FaultPolicy::Contain;

    CLI::App parser("Steal Blorviks and carry them home, or sneak out of the house.", "blorvik");
    const auto option = [&parser](const char* flag, const char* value, const std::string& help,
                                  const std::function<void(const std::string&)>& take) {
        parser.add_option_function<std::string>(flag, take, help)->type_name(value);
    };
    using Text = const std::string&;
    option("--scene", "NAME", "Start in one of " + sceneNames(), [&](Text name) { options.scene = name; });
    option("--data-dir", "DIR", "Keep saves and logs here instead of in your data folder",
           [&](Text path) { engine.dataFolder = path; });
    option("--size", "WxH", "The window's size; 1280x720 by default",
           [&](Text size) { options.window.size = parseSize(size); });
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    option("--seed", "N", "Make the same random choices every time",
           [&](Text seed) { engine.seed = parseCount<std::uint64_t>("--seed", seed, 0); });
    parser.add_flag("--offline", options.app.offline, "Act as if there were no network");
    parser.add_flag_callback(
        "--verbose", [&] { engine.log.consoleFrom = LogLevel::Info; },
        "Print the whole log, not only warnings and errors");
    option("--frames", "N", "Draw N frames of 1/60 s as fast as possible, then quit",
           [&](Text count) { options.frames = parseCount("--frames", count, 1); });
    option("--screenshot", "FILE", "Save the last frame as a PNG", [&](Text file) { options.screenshot = file; });
    parser.set_version_flag("--version", "Blorvik " BLORVIK_VERSION, "Print the version and exit");

    try {
        // Runs the callbacks above, which write to options through references. A StartupError
        // thrown by one of them is not caught here and reaches the caller with its own message.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success, which is itself a ParseError, so it
        // must be caught first or --help would be reported as a mistake. exit prints the text, and
        // the empty result tells the caller that there is nothing to run.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (see --help)", error.what()));
    }
    requireScene(options.scene);
    // Asked for only now, so that a run with --data-dir never depends on the user's own folder
    // being usable.
    if (engine.dataFolder.empty()) engine.dataFolder = userDataFolder();
    // A run of counted frames is to go as fast as possible, so it does not wait for the display.
    options.window.waitForDisplay = !options.frames;
    return options;
}

}  // namespace blorvik
