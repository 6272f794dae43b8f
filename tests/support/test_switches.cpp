/*
 * Copies the bundled switches to a file with the app-open ones turned off, and points the remote
 * config at it.
 */
#include "support/test_switches.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/core/files.h"
#include "platform/desktop_platform.h"

namespace blorvik {

void serveSwitchesWithoutAppOpen(const std::filesystem::path& file) {
    std::ifstream bundled(assetPath(kBundledSwitches));
    const std::string text{std::istreambuf_iterator<char>(bundled), {}};
    const std::regex appOpen(R"re("(AdAppopen2?)"\s*:\s*true)re");
    // $1 keeps whichever name matched. The stream is a temporary, so the file is closed before its
    // address is given out.
    std::ofstream(file) << std::regex_replace(text, appOpen, R"("$1": false)");
    desktop().config.remoteConfig.address = file.string();
}

}  // namespace blorvik
