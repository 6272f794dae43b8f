#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace blorvik {
namespace {

namespace fs = std::filesystem;

/// Far beyond anything the game writes: a larger file is damaged, and not worth the memory to find that out.
constexpr std::uintmax_t kMaxFileBytes = 16 << 20;

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

int openFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && ::access(path.c_str(), W_OK | X_OK) == 0) {
        const int number = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (number >= 0) return number;
    }
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw StartupError(fmt::format("cannot use the data folder {}: {}", path.string(), reason));
}

bool parseFile(const fs::path& file, const DataFolder::Parser& parse) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > kMaxFileBytes) return false;
    std::string text(size, '\0');
    return std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text)) && parse(text);
}

/// A second link rather than a rename, so that there is no moment without `file`.
void keepBackup(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    const fs::path backup = withSuffix(file, ".bak");
    fs::remove(backup, error);
    fs::create_hard_link(file, backup, error);
    if (error) fs::copy_file(file, backup, error);  // Not every file system has links.
    if (error) logWarning("Cannot keep {}: {}", backup.string(), error.message());
}

}  // namespace

bool DataFolder::Descriptor::close() {
    return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0;
}

DataFolder::DataFolder(fs::path path, Sync sync) : path_(std::move(path)), sync_(sync), folder_(openFolder(path_)) {
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(fmt::format("the game is already running on the data folder {}", path_.string()));
    }
}

bool DataFolder::exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(path_ / name, error);
}

bool DataFolder::write(std::string_view name, std::string_view text) const {
    const fs::path file = path_ / name;
    const fs::path temporary = withSuffix(file, ".tmp");
    if (writeWhole(temporary, text)) {
        keepBackup(file);
        if (::rename(temporary.c_str(), file.c_str()) == 0) {
            if (sync_ == Sync::Wait && ::fsync(folder_.number()) != 0) {
                logWarning("{} may not survive a power cut: {}", file.string(), std::strerror(errno));
            }
            return true;
        }
    }
    const char* reason = std::strerror(errno);
    logError("Cannot write {}: {}", file.string(), reason);
    ::unlink(temporary.c_str());
    return false;
}

bool DataFolder::writeWhole(const fs::path& file, std::string_view text) const {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.number() < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(out.number(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return (sync_ == Sync::Skip || ::fsync(out.number()) == 0) && out.close();
}

bool DataFolder::read(std::string_view name, const Parser& parse, Backup fallback) const {
    if (!exists(name)) return false;
    const fs::path file = path_ / name;
    if (parseFile(file, parse)) return true;

    const fs::path backup = withSuffix(file, ".bak");
    const bool restored = fallback == Backup::Use && parseFile(backup, parse);
    std::error_code error;
    fs::rename(file, withSuffix(file, ".bad"), error);
    if (restored && !error) fs::rename(backup, file, error);
    logWarning("{} is damaged ({}); {}", file.string(), error ? error.message() : fmt::format("kept as {}.bad", name),
               restored ? "using the last good copy" : "starting from the defaults");
    return restored;
}

}  // namespace blorvik
