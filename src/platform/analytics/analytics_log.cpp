/*
 * Turns events and revenue reports into JSON objects, stamps them with the time and appends them
 * to the log file, which is set aside when full.
 */
#include "platform/analytics/analytics_log.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/device/device.h"

namespace blorvik {
namespace {

using Json = nlohmann::ordered_json;

std::string stamped(Json entry) {
    entry["time"] = device().utcNow().time_since_epoch().count();
    // An indent of -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default
    // would throw at the caller.
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void AnalyticsLog::logEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    Json entry{{"event", name}};
    for (const Parameter& parameter : parameters) {
        Json& value = entry["parameters"][std::string(parameter.name)];
        std::visit([&value](auto given) { value = given; }, parameter.value);
    }
    append(stamped(std::move(entry)));
}

void AnalyticsLog::reportAdRevenue(const AdRevenue& report) {
    Json entry{{"attribution", "ad_revenue"},
               {"network", report.network},
               {"mediation", report.mediation},
               {"revenue", report.revenue},
               {"currency", report.currency}};
    for (const auto& [name, value] : report.extras) entry["extras"][name] = value;
    append(stamped(std::move(entry)));
}

void AnalyticsLog::append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // A missing file gives an error and no renaming. At 262000 bytes a line of 143 still fits with
    // its newline, making 262144; one of 144 starts a new file.
    if (!error && size + line.size() >= kMaxBytes) std::filesystem::rename(file_, file_.string() + ".old", error);

    std::ofstream stream(file_, std::ios::app);
    stream << line << std::endl;
    // The std::endl above flushes, so a failed write shows by now. One warning is logged, however
    // many lines fail.
    if (!stream && !std::exchange(warned_, true)) logWarning("Cannot write to {}", kFileName);
}

}  // namespace blorvik
