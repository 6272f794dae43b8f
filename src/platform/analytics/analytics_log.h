#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics/analytics.h"

namespace blorvik {

/// Writes analytics events and revenue reports to a file, one JSON object a line. Nothing leaves the machine.
class AnalyticsLog final : public Analytics, public Attribution {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    /// A full file becomes `<name>.old`, in place of the one before.
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    explicit AnalyticsLog(const std::filesystem::path& folder) : file_(folder / kFileName) {}

    void logEvent(std::string_view name, std::initializer_list<Parameter> parameters) override;
    void reportAdRevenue(const AdRevenue& report) override;

private:
    void append(const std::string& line);

    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace blorvik
