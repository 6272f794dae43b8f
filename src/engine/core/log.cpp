/*
 * Turns a formatted line into output on up to two paths. Callers on any thread come in through
 * format, which builds the text, and then write, which takes one lock for both the file and the
 * listener or console. Before a Log exists and after it ends, write falls back to the console.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace blorvik {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

spdlog::level::level_enum fileLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

void writeToConsole(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

struct Log::Sinks {
    LogSettings settings;
    spdlog::logger file{"game"};
    std::mutex mutex;
};

Log::Log(const std::filesystem::path& file, LogSettings settings) : sinks_(std::make_unique<Sinks>()) {
    sinks_->settings = std::move(settings);
    try {
        // Throws when the file can't be opened; the logger then has no sink and drops file lines,
        // while console and listener still work. One older file is kept beside the current one, so
        // about 2 MiB in total.
        sinks_->file.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
    } catch (const spdlog::spdlog_ex&) {
        // An unusable data folder is reported by the storage, in words that help more.
    }
    sinks_->file.set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    sinks_->file.flush_on(spdlog::level::info);
    sinks_->file.set_error_handler([](const std::string&) {});  // A full disk must not flood the console.
}

Log::~Log() = default;

void Log::write(LogLevel level, std::string_view line) {
    if (!exists()) {
        if (level != LogLevel::Info) writeToConsole(level, line);
        return;
    }
    Sinks& sinks = *get().sinks_;
    // The sink is the single-threaded kind, so this lock is what keeps lines from different
    // threads apart.
    const std::scoped_lock lock(sinks.mutex);
    sinks.file.log(fileLevel(level), line);
    if (sinks.settings.listener) {
        // Runs under the lock, which is not recursive, so a listener must not log.
        sinks.settings.listener(level, line);
    } else if (level >= sinks.settings.consoleFrom) {
        writeToConsole(level, line);
    }
}

void Log::format(LogLevel level, fmt::string_view text, fmt::format_args args) {
    fmt::memory_buffer line;
    // The buffer has no terminating zero, hence the explicit size below.
    fmt::vformat_to(std::back_inserter(line), text, args);
    write(level, {line.data(), line.size()});
}

}  // namespace blorvik
