#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace blorvik {

/// Every state that the data folder passes through while it is watched, so that a test can start the game again from
/// each state that a kill at some instant would have left. The game replaces a file only by renaming a new one over
/// it, in one step, so the folder holds one of these states at every instant.
class DiskMoments {
public:
    /// Its files by name, with their text.
    using Files = std::map<std::string, std::string>;

    /// The first moment is the folder as it is now.
    explicit DiskMoments(std::filesystem::path folder);
    DiskMoments(const DiskMoments&) = delete;
    DiskMoments& operator=(const DiskMoments&) = delete;
    ~DiskMoments();

    /// Takes no more moments.
    void stop();
    const std::vector<Files>& moments() const { return moments_; }
    /// Leaves the folder holding the files of one moment and no others. The game must not be running.
    void restore(const Files& moment) const;

private:
    friend void noteRename(const std::filesystem::path& to);
    void take();

    std::filesystem::path folder_;
    std::vector<Files> moments_;
};

}  // namespace blorvik
