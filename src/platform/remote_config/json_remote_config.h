#pragma once

#include <list>

#include "platform/app_config.h"
#include "platform/remote_config/download.h"
#include "platform/remote_config/remote_config.h"

namespace blorvik {

class EventQueue;

/// Remote switches as one flat JSON object, from a web server or a bundled file. The last good answer is cached
/// in the data folder, and serves when a fetch fails.
class JsonRemoteConfig final : public RemoteConfig {
public:
    static constexpr const char* kCacheName = "remote_config.json";

    JsonRemoteConfig(const AppConfig::Remote& source, EventQueue& events) : source_(source), events_(events) {}

    void startOnlineServices(StartHandler started) override;
    void fetch(UserAttributes user, AppAttributes app, FetchHandler completed) override;

    /// Completes the fetches whose downloads have ended.
    void update();

private:
    struct Fetch {
        Fetch(const AppConfig::Remote& source, FetchHandler handler)
            : download(source.address, source.timeoutSeconds, source.maxBytes), completed(std::move(handler)) {}

        Download download;
        FetchHandler completed;
    };

    bool isOnTheWeb() const;
    Download::Result readBundled() const;
    void complete(Download::Result result, FetchHandler completed);

    const AppConfig::Remote& source_;
    EventQueue& events_;
    std::list<Fetch> fetches_;
};

}  // namespace blorvik
