/*
 * Keeps a copy of a folder's files for each rename that lands in it. The rename and renameat below
 * take the place of the C library's, call the real ones and, on success, pass the full target path
 * to noteRename. That makes the one DiskMoments that is watching read the folder again.
 */
#include "support/disk_moments.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>

namespace blorvik {
namespace {

namespace fs = std::filesystem;

DiskMoments* watching = nullptr;

/// The log is written as the game goes and says nothing of its state; a temporary file is not read at a start.
bool isState(const fs::directory_entry& entry) {
    const fs::path& path = entry.path();
    return entry.is_regular_file() && path.filename() != "game.log" && path.extension() != ".tmp";
}

}  // namespace

void noteRename(const fs::path& to) {
    std::error_code error;
    // Only the target's direct parent counts, so renames in subfolders are passed over. With an
    // error code, equivalent returns false for a missing folder and does not throw.
    if (watching && fs::equivalent(to.parent_path(), watching->folder_, error)) watching->take();
}

DiskMoments::DiskMoments(fs::path folder) : folder_(std::move(folder)) {
    take();
    watching = this;
}

DiskMoments::~DiskMoments() {
    stop();
}

void DiskMoments::stop() {
    // A newer object may have taken over the watch, and stopping an older one must not end it.
    if (watching == this) watching = nullptr;
}

void DiskMoments::take() {
    Files& files = moments_.emplace_back();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        if (!isState(entry)) continue;
        std::ostringstream text;
        // An empty file sets the fail bit on text, but str() still gives the empty string, so the
        // file is recorded all the same.
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
}

void DiskMoments::restore(const Files& moment) const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        if (isState(entry)) fs::remove(entry.path());
    }
    for (const auto& [name, text] : moment) std::ofstream(folder_ / name, std::ios::binary) << text;
}

}  // namespace blorvik

// These stand in for the C library's renames, which they call, and then note the moment.

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT looks past this definition to the library's own; calling rename by name here would
    // recurse.
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    // A bare file name has no parent path to compare with the folder, so it is made absolute.
    if (result == 0) blorvik::noteRename(std::filesystem::absolute(to));
    return result;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    using Rename = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat"));
    const int result = real(fromFolder, from, toFolder, to);
    if (result == 0) {
        const std::filesystem::path name(to);
        std::error_code error;
        // A relative name counts from the folder behind the descriptor, whose path Linux shows as
        // a link. With that folder at /data, "save" becomes /data/save.
        const std::filesystem::path folder =
            toFolder == AT_FDCWD ? std::filesystem::current_path(error)
                                 : std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", toFolder), error);
        blorvik::noteRename(name.is_absolute() ? name : folder / name);
    }
    return result;
}
