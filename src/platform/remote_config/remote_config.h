#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"

namespace blorvik {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

/// What a fetch tells the service about the player and about the app, for targeting: nothing so far.
struct UserAttributes {};
struct AppAttributes {};

/// The outcome of a fetch.
struct ConfigResponse {
    using Values = std::map<std::string, std::variant<bool, float, std::string>, std::less<>>;

    ConfigOrigin origin = ConfigOrigin::Default;
    Values values;

    /// A key that is missing, or holds another type, reads as the fallback.
    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

/// The service that holds the game's remote switches. Every answer arrives on a later frame, on the main thread.
class RemoteConfig : public Service<RemoteConfig> {
public:
    /// Hears the failure's message, or nothing on success.
    using StartHandler = std::function<void(const std::optional<std::string>& failure)>;
    using FetchHandler = std::function<void(const ConfigResponse&)>;

    virtual ~RemoteConfig() = default;

    virtual void startOnlineServices(StartHandler started) = 0;

    /// Always completes, with the server's values, the cached ones or none. The handler runs once and is dropped.
    virtual void fetch(UserAttributes user, AppAttributes app, FetchHandler completed) = 0;
};

inline RemoteConfig& remoteConfig() {
    return RemoteConfig::get();
}

}  // namespace blorvik
