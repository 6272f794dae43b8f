/*
 * Keeps the saved record lists in memory and writes them all to one JSON file when they change.
 * SaveFields serves both directions with the same calls: with a target it stores the game's
 * values, otherwise it overwrites them from the source, and a name that is absent there leaves the
 * value as it was.
 */
#include "engine/storage/save_file.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace blorvik {
namespace {

constexpr std::string_view kFileName = "base.json";

}  // namespace

template <class T>
void SaveFields::carry(std::string_view name, T& value) {
    if (target_) {
        target_->insert_or_assign(std::string(name), value);
    } else if (const T* stored = findValue<T>(*source_, name)) {
        value = *stored;
    } else if (source_->contains(name)) {
        logWarning("{}: {} has another type than the game's, and reads as its default", kFileName, name);
    }
}

void SaveFields::carryFloats(std::string_view name, std::initializer_list<float*> values) {
    std::vector<float> numbers;
    for (const float* value : values) {
        if (target_ && !std::isfinite(*value)) return;
        numbers.push_back(*value);
    }
    carry(name, numbers);
    // When reading, carry has replaced the numbers with the stored list, which may have another
    // length. Two numbers for a Vec3 leave all three fields untouched.
    if (numbers.size() != values.size()) return;
    auto number = numbers.begin();
    for (float* value : values) *value = *number++;
}

void SaveFields::operator()(std::string_view name, bool& value) {
    carry(name, value);
}

void SaveFields::operator()(std::string_view name, int& value) {
    carry(name, value);
}

void SaveFields::operator()(std::string_view name, float& value) {
    if (source_) {
        // A number without a decimal point, such as 2, was parsed as an int and would fail the
        // type test in carry.
        if (const int* whole = findValue<int>(*source_, name)) {
            value = static_cast<float>(*whole);
            return;
        }
    }
    if (source_ || std::isfinite(value)) carry(name, value);
}

void SaveFields::operator()(std::string_view name, std::string& value) {
    carry(name, value);
}

void SaveFields::operator()(std::string_view name, Vec3& value) {
    carryFloats(name, {&value.x, &value.y, &value.z});
}

void SaveFields::operator()(std::string_view name, Quat& value) {
    carryFloats(name, {&value.x, &value.y, &value.z, &value.w});
}

SaveFile::SaveFile(const DataFolder& folder) : folder_(folder) {
    std::vector<std::string> dropped;
    folder_.read(kFileName, [this, &dropped](std::string_view text) {
        // This may run again for the backup, and names from the damaged file must not be reported
        // for it.
        dropped.clear();
        std::optional<RecordLists> parsed = parseRecordLists(text, &dropped);
        if (parsed) lists_ = std::move(*parsed);
        return parsed.has_value();
    });
    if (!dropped.empty()) {
        logWarning("{} holds values that cannot be kept, which read as their defaults: {}", kFileName,
                   fmt::join(dropped, ", "));
    }
}

void SaveFile::store(std::string_view key, std::vector<Record> records) {
    const auto [list, added] = lists_.try_emplace(std::string(key));
    // A new key counts as a change even with no records, which would equal the list just made.
    changed_ |= added || list->second != records;
    list->second = std::move(records);
    flush();
}

void SaveFile::flush() {
    // A failed write leaves the mark set, so the next flush tries again even if nothing else has
    // changed.
    if (changed_) changed_ = !folder_.write(kFileName, toJson(lists_));
}

}  // namespace blorvik
