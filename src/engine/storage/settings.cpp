/*
 * Holds one record of values in memory, which the constructor fills from disk and flush writes
 * back whole. Setters and removals touch only the record and raise changed_, the flag that flush
 * goes by. The getters use the typed lookups of the header, which call reportIfMistyped when they
 * come back with nothing.
 */
#include "engine/storage/settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace blorvik {
namespace {

constexpr std::string_view kFileName = "settings.json";

}  // namespace

Settings::Settings(const DataFolder& folder) : folder_(folder) {
    std::vector<std::string> dropped;
    folder_.read(kFileName, [this, &dropped](std::string_view text) {
        // If read offers a second text after the first was rejected, names dropped from the first
        // must not be reported.
        dropped.clear();
        std::optional<Record> parsed = parseRecord(text, &dropped);
        if (parsed) values_ = std::move(*parsed);
        return parsed.has_value();
    });
    if (!dropped.empty()) {
        logWarning("{} holds values that cannot be kept, which read as their defaults: {}", kFileName,
                   fmt::join(dropped, ", "));
    }
}

void Settings::reportIfMistyped(std::string_view key) const {
    // The lookups end up here for a missing key too, which is normal and stays silent.
    if (!values_.contains(key) || reported_.contains(key)) return;
    reported_.emplace(key);
    logWarning("{} holds {} with another type than the game's, which reads as its default", kFileName, key);
}

int Settings::getInt(std::string_view key, int fallback) const {
    return value<int>(key).value_or(fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return value<float>(key).value_or(fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const std::string* stored = find<std::string>(key);
    return stored ? *stored : std::string(fallback);
}

template <class Stored, class Value>
void Settings::store(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // An equal value returns early, so the next flush has no write to do for it. An entry of
    // another type, such as the int 3 when the float 3.0 is set, is replaced together with its
    // type.
    if (Stored* stored = entry == values_.end() ? nullptr : std::get_if<Stored>(&entry->second)) {
        if (*stored == value) return;
        *stored = value;
    } else {
        values_.insert_or_assign(std::string(key), Stored(value));
    }
    changed_ = true;
}

void Settings::set(std::string_view key, int value) {
    store<int>(key, value);
}

void Settings::set(std::string_view key, float value) {
    if (std::isfinite(value)) {
        store<float>(key, value);
    } else {
        logWarning("Not storing {} as the setting {}", value, key);
    }
}

void Settings::set(std::string_view key, std::string_view value) {
    store<std::string>(key, value);
}

void Settings::remove(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    values_.erase(entry);
    changed_ = true;
}

void Settings::clear() {
    // The |= keeps an earlier change pending: after remove took the last key, the record is empty
    // but the file still has to be rewritten.
    changed_ |= !values_.empty();
    values_.clear();
}

void Settings::flush() {
    if (changed_) changed_ = !folder_.write(kFileName, toJson(values_));
}

}  // namespace blorvik
