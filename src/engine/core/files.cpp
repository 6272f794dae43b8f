/*
 * Resolves asset names against the folder of the running executable, found through Linux's /proc,
 * and reads files whole as raw bytes.
 */
#include "engine/core/files.h"

#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace blorvik {

std::filesystem::path assetPath(std::string_view name) {
    // Worked out once, on the first call, so the working directory has no say.
    static const std::filesystem::path kFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return kFolder / name;
}

std::string readAsset(std::string_view name) {
    const std::ifstream file(assetPath(name), std::ios::binary);
    if (!file) throw StartupError("missing asset: " + assetPath(name).string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace blorvik
