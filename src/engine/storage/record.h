#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace blorvik {

/// One stored value. Its floats are always finite.
using StoredValue = std::variant<bool, int, float, std::string, std::vector<float>>;

/// Values by name: one flat JSON object.
using Record = std::map<std::string, StoredValue, std::less<>>;

/// Lists of records by key: a JSON object of arrays of flat objects.
using RecordLists = std::map<std::string, std::vector<Record>, std::less<>>;

/// The value of that name, or null when there is none or it has another type.
template <class T>
const T* findValue(const Record& record, std::string_view name) {
    const auto entry = record.find(name);
    return entry == record.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// These give nothing for text that is not JSON of the right shape, and drop single values that cannot be stored,
/// adding their names to `dropped`.
std::optional<Record> parseRecord(std::string_view json, std::vector<std::string>* dropped = nullptr);
std::optional<RecordLists> parseRecordLists(std::string_view json, std::vector<std::string>* dropped = nullptr);

std::string toJson(const Record& record);
std::string toJson(const RecordLists& lists);

/// The shortest text that reads back as the same float. It always has a decimal point, which tells it from an int.
std::string floatText(float value);

}  // namespace blorvik
