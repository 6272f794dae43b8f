#include "engine/storage/data_folder.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace blorvik {
namespace {

namespace fs = std::filesystem;

/// Far beyond anything the game writes: a larger file is damaged, and not worth the memory to find that out.
constexpr off_t kMaxFileBytes = 16 << 20;
constexpr auto kLockRetry = std::chrono::milliseconds(50);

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

}  // namespace

bool DataFolder::Descriptor::close() {
    return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0;
}

DataFolder::DataFolder(fs::path path, Sync sync) : path_(std::move(path)), sync_(sync), folder_(openFolder(path_)) {
    lock();
}

void DataFolder::lock() const {
    // A copy that has just been closed or killed may not have let go yet.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLockWait);
    while (::flock(folder_.number(), LOCK_EX | LOCK_NB) != 0) {
        // Any other failure means a file system without locks, which is no reason not to play.
        if (errno != EWOULDBLOCK) return;
        if (std::chrono::steady_clock::now() >= giveUp) {
            throw StartupError(fmt::format("the game is already running on the data folder {}", path_.string()));
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

bool DataFolder::exists(std::string_view name) const {
    struct stat status {};
    return ::fstatat(folder_.number(), std::string(name).c_str(), &status, 0) == 0;
}

bool DataFolder::write(std::string_view name, std::string_view text) const {
    const std::string file(name);
    const std::string temporary = file + ".tmp";
    clearTemporary(temporary);
    if (writeWhole(temporary, text)) {
        if (!damaged_.contains(file)) keepBackup(file);
        if (::renameat(folder_.number(), temporary.c_str(), folder_.number(), file.c_str()) == 0) {
            if (sync_ == Sync::Wait && ::fsync(folder_.number()) != 0) {
                logWarning("{} may not survive a power cut: {}", (path_ / file).string(), std::strerror(errno));
            }
            if (const auto entry = damaged_.find(file); entry != damaged_.end()) damaged_.erase(entry);
            failing_ = false;
            return true;
        }
    }
    const char* reason = std::strerror(errno);
    logError("Cannot write {}: {}", (path_ / file).string(), reason);
    ::unlinkat(folder_.number(), temporary.c_str(), 0);
    if (!std::exchange(failing_, true)) onWritesFailing();
    return false;
}

void DataFolder::clearTemporary(const std::string& name) const {
    // Whatever a crash or a stranger left under the name, it must not stand in the way.
    if (::unlinkat(folder_.number(), name.c_str(), 0) == 0 || errno == ENOENT) return;
    std::error_code error;
    fs::remove_all(path_ / name, error);
}

bool DataFolder::writeWhole(const std::string& name, std::string_view text) const {
    Descriptor out(
        ::openat(folder_.number(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.number() < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(out.number(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return (sync_ == Sync::Skip || ::fsync(out.number()) == 0) && out.close();
}

/// The new backup is made beside the old one and then takes its place, so that there is always one.
void DataFolder::keepBackup(const std::string& name) const {
    const std::string backup = name + ".bak";
    const std::string fresh = backup + ".tmp";
    clearTemporary(fresh);
    if (!linkOrCopy(name, fresh)) return;
    if (::renameat(folder_.number(), fresh.c_str(), folder_.number(), backup.c_str()) != 0) {
        logWarning("Cannot keep {}: {}", (path_ / backup).string(), std::strerror(errno));
    }
    // A rename between two names of one file leaves both.
    ::unlinkat(folder_.number(), fresh.c_str(), 0);
}

/// A second link rather than a copy where the file system has them. False, quietly, when there is no `from`.
bool DataFolder::linkOrCopy(const std::string& from, const std::string& to) const {
    if (::linkat(folder_.number(), from.c_str(), folder_.number(), to.c_str(), 0) == 0) return true;
    if (errno == ENOENT) return false;
    std::error_code error;
    if (fs::copy_file(path_ / from, path_ / to, error)) return true;
    logWarning("Cannot keep {}: {}", (path_ / to).string(), error.message());
    return false;
}

DataFolder::Found DataFolder::readFile(const std::string& name, const Parser& parse) const {
    const auto unreadable = [this, &name] {
        return StartupError(fmt::format("cannot read {}: {}; the game leaves it as it is", (path_ / name).string(),
                                        std::strerror(errno)));
    };
    // Not blocking, so that a pipe in the way is found to be damage rather than waited on.
    Descriptor in(::openat(folder_.number(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.number() < 0) {
        if (errno == ENOENT) return Found::Missing;
        if (errno == ELOOP) return Found::Damaged;
        throw unreadable();
    }
    struct stat status {};
    if (::fstat(in.number(), &status) != 0) throw unreadable();
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxFileBytes) return Found::Damaged;
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t got = ::read(in.number(), text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw unreadable();
        if (got == 0) {
            text.resize(done);  // It shrank meanwhile.
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return parse(text) ? Found::Good : Found::Damaged;
}

bool DataFolder::read(std::string_view name, const Parser& parse, Backup fallback) const {
    const std::string file(name);
    const Found found = readFile(file, parse);
    if (found == Found::Good) return true;

    const std::string backup = file + ".bak";
    const bool restored = fallback == Backup::Use && readFile(backup, parse) == Found::Good;
    const fs::path shown = path_ / file;
    if (found == Found::Missing) {
        if (!restored) return false;
        linkOrCopy(backup, file);
        logWarning("{} is missing; using the last good copy", shown.string());
        return true;
    }

    setAside_.insert(file);
    const std::string bad = file + ".bad";
    std::string where = fmt::format("kept as {}", bad);
    if (::renameat(folder_.number(), file.c_str(), folder_.number(), bad.c_str()) == 0) {
        if (restored) linkOrCopy(backup, file);
    } else {
        where = std::strerror(errno);
        damaged_.insert(file);
    }
    logWarning("{} is damaged ({}); {}", shown.string(), where,
               restored ? "using the last good copy" : "starting from the defaults");
    return restored;
}

}  // namespace blorvik
