#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace blorvik {

/// The folder that holds everything the game keeps between runs, and the one safe way in and out of its files.
class DataFolder : public Service<DataFolder> {
public:
    /// Whether a write waits for the disk. Only a power cut tells the two apart, so tests need not wait.
    enum class Sync { Wait, Skip };

    /// Whether a damaged or missing file's backup may stand in for it.
    enum class Backup { Use, Ignore };

    /// Takes a file's text, or returns false, having changed nothing, when the text is damaged.
    using Parser = std::function<bool(std::string_view text)>;

    /// A copy of the game that is closing may hold the folder this long, in seconds, while it saves.
    static constexpr double kLockWait = 3;

    /// Creates the folder and locks it for this run, waiting a moment for a copy that is closing.
    /// Throws StartupError when it is unusable or another copy of the game has it.
    explicit DataFolder(std::filesystem::path path, Sync sync = Sync::Wait);

    const std::filesystem::path& path() const { return path_; }
    bool exists(std::string_view name) const;

    /// Replaces the file in one step and keeps the one before as `<name>.bak`; at no moment is there no backup.
    /// On failure it logs an error, returns false and leaves the file as it was.
    bool write(std::string_view name, std::string_view text) const;

    /// Fires when a write fails after the one before succeeded: once for each time that saving stops working.
    mutable Event<> onWritesFailing;

    /// Hands the file to `parse`. A damaged one is set aside as `<name>.bad`, and its backup takes its place, as it
    /// does for a missing one. Returns false when there was nothing good to read.
    /// Throws StartupError for a file that is there but cannot be read, such as one without the right to, and then
    /// leaves every file as it was: the game must not start afresh over progress that is only out of reach.
    bool read(std::string_view name, const Parser& parse, Backup fallback = Backup::Use) const;

    /// Whether this run has set the file aside as damaged.
    bool wasSetAside(std::string_view name) const { return setAside_.contains(name); }

private:
    /// Closes an open file when it goes.
    class Descriptor {
    public:
        explicit Descriptor(int number) : number_(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor() { close(); }

        int number() const { return number_; }
        bool close();

    private:
        int number_;
    };

    enum class Found { Good, Missing, Damaged };

    void lock() const;
    Found readFile(const std::string& name, const Parser& parse) const;
    bool writeWhole(const std::string& name, std::string_view text) const;
    void keepBackup(const std::string& name) const;
    bool linkOrCopy(const std::string& from, const std::string& to) const;
    void clearTemporary(const std::string& name) const;

    std::filesystem::path path_;
    Sync sync_;
    /// Carries the lock, which the system lifts however the process ends. Files are named relative to it, so
    /// that a long path to the folder costs nothing.
    Descriptor folder_;
    mutable std::set<std::string, std::less<>> setAside_;
    /// Damaged files that could not be set aside, which must never become a backup.
    mutable std::set<std::string, std::less<>> damaged_;
    mutable bool failing_ = false;
};

inline DataFolder& dataFolder() {
    return DataFolder::get();
}

}  // namespace blorvik
