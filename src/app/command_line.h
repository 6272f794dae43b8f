#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/app.h"
#include "engine/render/window.h"

namespace blorvik {

/// What the command line asks for.
struct Options {
    AppSettings app;
    WindowSettings window;
    std::string scene{kFirstScene};
    std::optional<int> frames;  ///< Draw this many frames of 1/60 s as fast as possible, then quit.
    std::filesystem::path screenshot;
};

/// Gives nothing when it has only printed the help or the version. Throws StartupError for a bad flag.
std::optional<Options> parseCommandLine(int argc, const char* const* argv);

}  // namespace blorvik
