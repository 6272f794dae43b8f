/*
 * Turns JSON text into records and back. Reading goes through the library's tree, from which each
 * value becomes one of the stored types or is dropped by name, while a wrong overall shape rejects
 * the whole text. Writing puts the text together by hand, so that a single float keeps the decimal
 * point by which reading tells it from an int.
 */
#include "engine/storage/record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace blorvik {
namespace {

// With long double, a number like 1e999 costs one value instead of failing the whole file.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

std::optional<float> toFloat(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    // A number beyond the range of float, such as 1e39, turns infinite here and is then refused.
    const auto number = static_cast<float>(json.get<long double>());
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> toInt(const Json& json) {
    const auto number = json.get<long double>();
    // Compared before the cast, so 3000000000 is dropped rather than wrapped into a negative
    // number. The caller has made sure that this is a number.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<StoredValue> toValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // Must come before toFloat, which would take integers too: 2 becomes an int and 2.0 a float.
    // Null and nested objects fall through to toFloat and give nothing.
    if (json.is_number_integer()) return toInt(json);
    if (!json.is_array()) return toFloat(json);
    std::vector<float> numbers;
    for (const Json& item : json) {
        const std::optional<float> number = toFloat(item);
        // One bad item drops the whole array, as a shorter one would shift the numbers after it.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

Record toRecord(const Json& object, std::vector<std::string>* dropped) {
    Record record;
    for (const auto& [name, json] : object.get_ref<const Json::object_t&>()) {
        if (auto value = toValue(json)) {
            record.emplace(name, std::move(*value));
        } else if (dropped) {
            dropped->push_back(name);
        }
    }
    return record;
}

std::string jsonText(bool value) {
    return value ? "true" : "false";
}

std::string jsonText(int value) {
    return std::to_string(value);
}

std::string jsonText(float value) {
    return floatText(value);
}

std::string jsonText(const std::string& value) {
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string jsonText(const std::vector<float>& values) {
    // These need no decimal point: 1.0 may be written as 1, since toValue reads array items as
    // floats anyway.
    return fmt::format("[{}]", fmt::join(values, ", "));
}

std::string fieldsText(const Record& record, std::string_view separator) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : record) {
        fields.push_back(jsonText(name) + ": " + std::visit([](const auto& held) { return jsonText(held); }, value));
    }
    return fmt::to_string(fmt::join(fields, separator));
}

}  // namespace

std::optional<Record> parseRecord(std::string_view json, std::vector<std::string>* dropped) {
    // Without exceptions, malformed text gives a discarded value, which is no object and fails the
    // next check.
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    return toRecord(root, dropped);
}

std::optional<RecordLists> parseRecordLists(std::string_view json, std::vector<std::string>* dropped) {
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    RecordLists lists;
    for (const auto& [key, list] : root.get_ref<const Json::object_t&>()) {
        // A list that is something else would read as an empty one, and the next save would make that the truth.
        if (!list.is_array()) return std::nullopt;
        // Made before the loop, so that an empty list keeps its key.
        std::vector<Record>& records = lists[key];
        for (const Json& item : list) {
            if (!item.is_object()) return std::nullopt;
            records.push_back(toRecord(item, dropped));
        }
    }
    return lists;
}

std::string toJson(const Record& record) {
    return fmt::format("{{\n  {}\n}}\n", fieldsText(record, ",\n  "));
}

std::string toJson(const RecordLists& lists) {
    std::vector<std::string> entries;
    for (const auto& [key, records] : lists) {
        std::vector<std::string> lines;
        for (const Record& record : records) lines.push_back(fmt::format("\n    {{{}}}", fieldsText(record, ", ")));
        entries.push_back(fmt::format("\n  {}: [{}\n  ]", jsonText(key), fmt::join(lines, ",")));
    }
    return fmt::format("{{{}\n}}\n", fmt::join(entries, ","));
}

std::string floatText(float value) {
    std::string text = fmt::format("{}", value);
    // Turns 5 into 5.0 and 1e+20 into 1.0e+20. Without an exponent, find gives npos and min makes
    // that the end of the text. The value must be finite.
    if (text.find('.') == std::string::npos) text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

}  // namespace blorvik
