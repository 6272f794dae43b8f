/*
 * Gives each sound name one entry in a process-wide table, so a Sound is just a pointer and equal
 * names compare equal. The length is read from the file's first and last pages when first asked
 * for, then kept in that entry.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/files.h"

namespace blorvik {
namespace {

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    // Starts at the last byte, the most significant: 00 7D 00 00 gives 0x7D00, or 32000.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

std::string readBytes(std::ifstream& file, std::streamoff offset, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(offset).read(bytes.data(), count);
    return bytes;
}

/// The first page of an Ogg Vorbis file gives the sample rate and the last one the number of samples, so nothing
/// needs decoding.
float readLength(const std::string& path) {
    // The explicit length keeps the zero byte, which would otherwise end the text.
    constexpr std::string_view kPageStart{"OggS\0", 5};
    constexpr std::streamoff kFirstPageBytes = 58;
    constexpr std::streamoff kMaxPageBytes = 65307;

    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    // A file that did not open reports -1 and leaves here too.
    if (size < kFirstPageBytes) return 0;

    const std::string head = readBytes(file, 0, kFirstPageBytes);
    if (!head.starts_with(kPageStart) || head.substr(28, 7) != "\x01vorbis") return 0;
    const std::uint64_t rate = littleEndian(head.substr(40, 4));

    const std::streamoff tailBytes = std::min(size, kMaxPageBytes);
    const std::string tail = readBytes(file, size - tailBytes, tailBytes);
    // A match must start at least 14 bytes before the end, so that the 8 bytes at offset 6 exist.
    const std::size_t lastPage = tail.rfind(kPageStart, tail.size() - 14);
    if (rate == 0 || lastPage == std::string::npos) return 0;
    return static_cast<float>(littleEndian(tail.substr(lastPage + 6, 8))) / static_cast<float>(rate);
}

}  // namespace

struct Sound::File {
    std::string_view name;
    std::optional<float> length;
};

Sound::Sound(std::string_view name) {
    if (name.empty()) return;
    // Facts about the assets, which hold for the whole process rather than for one run of the engine.
    static std::map<std::string, File, std::less<>> files;
    auto entry = files.find(name);
    if (entry == files.end()) {
        entry = files.try_emplace(std::string(name)).first;
        // Map nodes never move, so this view of the key stays valid, as does the pointer in file_.
        entry->second.name = entry->first;
    }
    file_ = &entry->second;
}

std::string_view Sound::name() const {
    return file_ ? file_->name : std::string_view{};
}

std::string Sound::path() const {
    return assetPath("audio/" + std::string(name()) + ".ogg");
}

float Sound::length() const {
    if (!file_) return 0;
    // A length of 0 is kept too, so a bad file is read only once.
    if (!file_->length) file_->length = readLength(path());
    return *file_->length;
}

}  // namespace blorvik
