#pragma once

#include <string>
#include <string_view>

namespace blorvik {

/// Names a sound file: `Sound{"ui/button"}` is assets/audio/ui/button.ogg. As cheap to copy as a pointer.
/// The empty sound is none, and playing it does nothing.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::string_view name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Sound&) const = default;

    /// The text lasts as long as the process.
    std::string_view name() const;
    std::string path() const;

    /// In seconds, known without a sound device. 0 for none, and for a file that is missing or is not Ogg Vorbis.
    float length() const;

private:
    struct File;
    File* file_ = nullptr;
};

}  // namespace blorvik
