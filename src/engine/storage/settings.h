#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/service.h"
#include "engine/storage/record.h"

namespace blorvik {

class DataFolder;

/// The ints, floats and strings that outlast a run, by key: settings.json.
/// Changes reach the disk at `flush` and when the app quits. A whole number stands for a float; a value of any
/// other type reads as the fallback, and is reported once.
/// Declare fixed keys as a `Setting`; the getters and setters here are for keys made from a pattern.
class Settings : public Service<Settings> {
public:
    explicit Settings(const DataFolder& folder);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    /// Rewriting a key does not allocate, unless a string grows. A float that is not finite is refused.
    void set(std::string_view key, int value);
    void set(std::string_view key, float value);
    void set(std::string_view key, std::string_view value);

    /// The stored value if it is a `T`, else null. Good until the key is next written or removed.
    template <class T>
    const T* find(std::string_view key) const {
        const T* found = findValue<T>(values_, key);
        if (!found) reportIfMistyped(key);
        return found;
    }

    /// The stored int or float, or nothing.
    template <class T>
    requires std::is_arithmetic_v<T> std::optional<T> value(std::string_view key)
    const {
        if (const T* stored = findValue<T>(values_, key)) return *stored;
        if constexpr (std::is_same_v<T, float>) {
            if (const int* whole = findValue<int>(values_, key)) return static_cast<float>(*whole);
        }
        reportIfMistyped(key);
        return std::nullopt;
    }

    bool has(std::string_view key) const { return values_.contains(key); }
    void remove(std::string_view key);
    void clear();

    /// Writes the file if anything changed. After a failure the next flush tries again.
    void flush();

private:
    template <class Stored, class Value>
    void store(std::string_view key, Value value);
    void reportIfMistyped(std::string_view key) const;

    const DataFolder& folder_;
    Record values_;
    bool changed_ = false;
    mutable std::set<std::string, std::less<>> reported_;  ///< Keys of another type than asked for.
};

inline Settings& settings() {
    return Settings::get();
}

/// A key of the settings with its type (int, float or std::string) and its default, declared once:
/// `inline const Setting<int> kSelectedMode{"SelectedMode", 0};`
template <class T>
class Setting {
public:
    constexpr explicit Setting(const char* key, T fallback = {}) : key_(key), fallback_(std::move(fallback)) {}

    /// Numbers come by value; a string comes by reference, good until the setting is next written.
    std::conditional_t<std::is_arithmetic_v<T>, T, const T&> get() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return settings().value<T>(key_).value_or(fallback_);
        } else {
            const T* stored = settings().find<T>(key_);
            return stored ? *stored : fallback_;
        }
    }
    void set(const T& value) const { settings().set(key_, value); }

    /// Whether a value of the right type is stored.
    bool exists() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return settings().value<T>(key_).has_value();
        } else {
            return settings().find<T>(key_) != nullptr;
        }
    }
    void remove() const { settings().remove(key_); }
    std::string_view key() const { return key_; }

private:
    std::string_view key_;
    T fallback_;
};

}  // namespace blorvik
