#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace blorvik {

/// Where the asset `name` (such as "shaders/sky.frag") lies: in the assets folder beside the executable.
std::filesystem::path assetPath(std::string_view name);

/// The bytes of an asset. Throws StartupError when it is missing.
std::string readAsset(std::string_view name);

}  // namespace blorvik
