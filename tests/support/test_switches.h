#pragma once

#include <filesystem>

namespace blorvik {

/// The remote switches that the game ships with, as the address in the config names them.
inline constexpr const char* kBundledSwitches = "config/remote.json";

/// Serves the bundled switches with the app-open ads off, from `file`. Those open by themselves at the start and on
/// every return to the game, and would cover what a test or the benchmark means to look at. Tests of them serve the
/// bundled switches again, or their own.
void serveSwitchesWithoutAppOpen(const std::filesystem::path& file);

}  // namespace blorvik
