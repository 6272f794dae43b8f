/*
 * Fetches the switches from a web address or a bundled file and turns the text into a
 * ConfigResponse. Web fetches wait in a list until `update` finds their download ended; bundled
 * and offline ones have their result at once. All of them then go through `complete`, which posts
 * to the event queue, so `update` and the queue's `deliver` must both keep being called for a web
 * fetch to answer. `respond` does the parsing and caching when the event is delivered.
 */
#include "platform/remote_config/json_remote_config.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "platform/device/device.h"
#include "platform/event_queue.h"

namespace blorvik {
namespace {

constexpr const char* kOffline = "no network connection";

/// Nothing unless the text is a JSON object. Members that are no switch, number or text are passed over.
std::optional<ConfigResponse::Values> parse(std::string_view text) {
    // Malformed text gives a discarded value instead of an exception, and that is not an object
    // either.
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    ConfigResponse::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (value.is_string()) values[key] = value.get<std::string>();
        // Every number is stored as a float, so 3 is read back with `get<float>`. One beyond the
        // float range, such as 1e39, is skipped, because converting it would be undefined.
        if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values[key] = value.get<float>();
        }
    }
    return values;
}

std::optional<ConfigResponse::Values> readCache() {
    std::optional<ConfigResponse::Values> cached;
    // The callback tells `read` whether the text could be parsed.
    dataFolder().read(JsonRemoteConfig::kCacheName, [&cached](std::string_view text) {
        cached = parse(text);
        return cached.has_value();
    });
    return cached;
}

ConfigResponse respond(const Download::Result& result) {
    // The cache is read before a possible write, to serve both the comparison and the fallback.
    std::optional<ConfigResponse::Values> cached = readCache();
    if (auto fetched = result.failure.empty() ? parse(result.body) : std::nullopt) {
        // Parsed values are compared, not texts, so an answer that differs only in spacing or key
        // order causes no write. With no readable cache the two always differ.
        if (fetched != cached) dataFolder().write(JsonRemoteConfig::kCacheName, result.body);
        return {ConfigOrigin::Remote, std::move(*fetched)};
    }
    logWarning("The remote configuration could not be fetched: {}",
               result.failure.empty() ? "the answer is not a JSON object" : result.failure);
    // With no cache either, the response has the origin Default and no values, so each `get`
    // yields its fallback.
    return cached ? ConfigResponse{ConfigOrigin::Cached, std::move(*cached)} : ConfigResponse{};
}

}  // namespace

void JsonRemoteConfig::startOnlineServices(StartHandler started) {
    std::optional<std::string> failure;
    if (isOnTheWeb() && !device().isOnline()) failure = kOffline;
    // Posted even when the outcome is already known, so the handler does not run inside this call.
    events_.post([started = std::move(started), failure] { started(failure); });
}

void JsonRemoteConfig::fetch(UserAttributes /*user*/, AppAttributes /*app*/, FetchHandler completed) {
    if (!isOnTheWeb()) {
        complete(readBundled(), std::move(completed));
    } else if (!device().isOnline()) {
        complete({.failure = kOffline}, std::move(completed));
    } else {
        // Built in place in a list, because the download's thread holds a pointer to its Download,
        // which therefore must not move.
        fetches_.emplace_back(source_, std::move(completed));
    }
}

void JsonRemoteConfig::update() {
    fetches_.remove_if([this](Fetch& fetch) {
        const Download::Result* result = fetch.download.result();
        // The result is copied, as the Fetch that owns it is destroyed on return. The handler is
        // only posted, so it cannot add to the list while remove_if walks it.
        if (result) complete(*result, std::move(fetch.completed));
        return result != nullptr;
    });
}

bool JsonRemoteConfig::isOnTheWeb() const {
    // An address without a scheme separator is taken as the name of a bundled asset.
    return source_.address.find("://") != std::string::npos;
}

Download::Result JsonRemoteConfig::readBundled() const {
    try {
        return {.body = readAsset(source_.address)};
    } catch (const StartupError&) {
        return {.failure = "the bundled file is missing"};
    }
}

void JsonRemoteConfig::complete(Download::Result result, FetchHandler completed) {
    // The event captures no `this`, only the result and the handler.
    events_.post([result = std::move(result), completed = std::move(completed)] { completed(respond(result)); });
}

}  // namespace blorvik
