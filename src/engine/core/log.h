#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/service.h"

namespace blorvik {

enum class LogLevel { Info, Warning, Error };

struct LogSettings {
    LogLevel consoleFrom = LogLevel::Warning;
    /// Gets every line in place of the console.
    std::function<void(LogLevel, std::string_view)> listener;
};

/// Sends log lines to a file of bounded size, and the weightier ones to the console too. Any thread may log.
class Log : public Service<Log> {
public:
    Log(const std::filesystem::path& file, LogSettings settings);
    ~Log();

    /// Without a running Log, warnings and errors go to the console alone.
    static void write(LogLevel level, std::string_view line);
    static void format(LogLevel level, fmt::string_view text, fmt::format_args args);

private:
    struct Sinks;
    std::unique_ptr<Sinks> sinks_;
};

template <class... Args>
void logInfo(fmt::format_string<Args...> text, Args&&... args) {
    Log::format(LogLevel::Info, text, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> text, Args&&... args) {
    Log::format(LogLevel::Warning, text, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> text, Args&&... args) {
    Log::format(LogLevel::Error, text, fmt::make_format_args(args...));
}

}  // namespace blorvik
