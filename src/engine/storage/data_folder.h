#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/service.h"

namespace blorvik {

/// The folder that holds everything the game keeps between runs, and the one safe way in and out of its files.
class DataFolder : public Service<DataFolder> {
public:
    /// Whether a write waits for the disk. Only a power cut tells the two apart, so tests need not wait.
    enum class Sync { Wait, Skip };

    /// Whether a damaged file's backup may stand in for it.
    enum class Backup { Use, Ignore };

    /// Takes a file's text, or returns false, having changed nothing, when the text is damaged.
    using Parser = std::function<bool(std::string_view text)>;

    /// Creates the folder and locks it for this run.
    /// Throws StartupError when it is unusable or another copy of the game has it.
    explicit DataFolder(std::filesystem::path path, Sync sync = Sync::Wait);

    const std::filesystem::path& path() const { return path_; }
    bool exists(std::string_view name) const;

    /// Replaces the file in one step and keeps the one before as `<name>.bak`.
    /// On failure it logs an error, returns false and leaves the file as it was.
    bool write(std::string_view name, std::string_view text) const;

    /// Hands the file to `parse`. A damaged one is set aside as `<name>.bad` and its backup takes its place.
    /// Returns false when there was nothing good to read.
    bool read(std::string_view name, const Parser& parse, Backup fallback = Backup::Use) const;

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

    bool writeWhole(const std::filesystem::path& file, std::string_view text) const;

    std::filesystem::path path_;
    Sync sync_;
    Descriptor folder_;  ///< Carries the lock, which the system lifts however the process ends.
};

inline DataFolder& dataFolder() {
    return DataFolder::get();
}

}  // namespace blorvik
