#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/storage/record.h"

namespace blorvik {

class DataFolder;

/// Carries the fields of a saved struct into or out of a record, so that the struct names them only once:
///
///     void describe(SaveFields& field) {
///         field("slotIndex", slotIndex);
///         field("localPos", localPos);
///     }
///
/// A field that is missing, of another type or not finite keeps the struct's default.
class SaveFields {
public:
    static SaveFields from(const Record& record) { return {&record, nullptr}; }
    static SaveFields into(Record& record) { return {nullptr, &record}; }

    void operator()(std::string_view name, bool& value);
    void operator()(std::string_view name, int& value);
    void operator()(std::string_view name, float& value);
    void operator()(std::string_view name, std::string& value);
    void operator()(std::string_view name, Vec3& value);
    void operator()(std::string_view name, Quat& value);

private:
    SaveFields(const Record* source, Record* target) : source_(source), target_(target) {}

    template <class T>
    void carry(std::string_view name, T& value);
    void carryFloats(std::string_view name, std::initializer_list<float*> values);

    const Record* source_;
    Record* target_;
};

/// Lists of structs by key, each struct with a `describe(SaveFields&)`: base.json.
class SaveFile : public Service<SaveFile> {
public:
    explicit SaveFile(const DataFolder& folder);

    bool has(std::string_view key) const { return lists_.contains(key); }

    /// Empty for a missing key.
    template <class T>
    std::vector<T> load(std::string_view key) const {
        std::vector<T> items;
        if (const auto list = lists_.find(key); list != lists_.end()) {
            for (const Record& record : list->second) {
                SaveFields fields = SaveFields::from(record);
                items.emplace_back().describe(fields);
            }
        }
        return items;
    }

    /// Writes the file at once. After a failure the next save, or `flush`, tries again.
    template <class T>
    void save(std::string_view key, std::vector<T> items) {
        std::vector<Record> records;
        for (T& item : items) {
            SaveFields fields = SaveFields::into(records.emplace_back());
            item.describe(fields);
        }
        store(key, std::move(records));
    }

    void flush();

private:
    void store(std::string_view key, std::vector<Record> records);

    const DataFolder& folder_;
    RecordLists lists_;
    bool changed_ = false;
};

inline SaveFile& saveFile() {
    return SaveFile::get();
}

}  // namespace blorvik
