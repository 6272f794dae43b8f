/*
 * Runs the download of the remote switches against a small web server inside the test process. The
 * server writes its own address into the configuration, so it has to exist before the services
 * start. The test then starts the fetch, lets the server answer, and steps frames until the log
 * reports a fetched value. Reading the log and the switches shows whether the answer, the cache or
 * the defaults were used, and whether the ads started afterwards.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/desktop_platform.h"
#include "services/ads/placements.h"
#include "services/remote_configuration.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using namespace std::chrono_literals;

/// A web server on loopback for one request, which it answers only when told to.
class LoopbackServer {
public:
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // address in the configuration.
    LoopbackServer() {
        // Keeps a proxy named in the environment out of the way of loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Each call returns 0 on success, so the chain stops at the first that fails.
        if (bind(listener_, generic, size) || listen(listener_, 1) || getsockname(listener_, generic, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        // On a listening socket this limits the wait in accept, so a client that never comes fails
        // the test after 20 seconds instead of blocking it.
        const timeval patience{.tv_sec = 20};
        setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        desktop().config.remoteConfig.address = fmt::format("http://127.0.0.1:{}/secret", ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(listener_); }

    // Blocks until the client connects, so the fetch must already be under way on another thread.
    void answer(int status, const std::string& body) const {
        const int client = accept(listener_, nullptr, nullptr);
        char request[4096];
        // The request is read before the reply because closing a socket with unread input can
        // reset the connection and lose the reply.
        EXPECT_GT(recv(client, request, sizeof request, 0), 0);
        const auto reply = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        // The client may hang up early, and without the flag that could end the process with
        // SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

// The log is cleared first because finishFetch takes any "Fetched value" in it as the end of this
// fetch.
void startFetch(Harness& game) {
    game.clearLog();
    desktop().config.remoteConfig.timeoutSeconds = 60;
    game.startServices();
    game.waitForAds();
}

/// The download runs on the wall clock, so the frames must too.
void finishFetch(Harness& game) {
    const auto fetched = [&game] {
        // Simulated seconds pass much faster than real ones. A short sleep in each frame gives the
        // download time to arrive within the 300.
        std::this_thread::sleep_for(1ms);
        return game.logged("Fetched value") > 0;
    };
    ASSERT_TRUE(game.runUntil(fetched, 300));
    game.waitForAds();
}

void fetch(Harness& game, int status, const std::string& body) {
    const LoopbackServer server;
    // Large enough for the regular answers, and small enough for the padded one below to exceed
    // it.
    desktop().config.remoteConfig.maxBytes = 200;
    startFetch(game);
    server.answer(status, body);
    finishFetch(game);
}

const RemoteSwitches& switches() {
    return *RemoteConfigurationSetting::instance;
}

constexpr const char* kGood = R"({"AdInter": true, "InGameIntertitalDealy": 45, "someKey": "hello"})";

TEST(RemoteConfig, AnAnswerIsUsedAndValuesOfTheWrongTypeReadAsMissing) {
    Harness game;
    fetch(game, 200, kGood);
    EXPECT_EQ(game.logged("Using remote configuration values."), 1);
    EXPECT_EQ(game.logged("Fetched value for 'someKey': hello"), 1);
    EXPECT_TRUE(switches().AdInter);
    EXPECT_EQ(switches().InGameIntertitalDealy, 45);

    // A number in quotes, one far too large for the setting and a null all read as 0. The valid
    // AdMrec beside them is still used.
    for (const char* delay : {"\"45\"", "1e300", "null"}) {
        game.restart();
        fetch(game, 200,
              fmt::format(R"({{"AdInter": 1, "AdBanner": [true], "AdMrec": true, "someKey": 7, )"
                          R"("InGameIntertitalDealy": {}}})",
                          delay));
        EXPECT_FALSE(switches().AdInter || switches().AdBanner);
        EXPECT_TRUE(switches().AdMrec);
        EXPECT_EQ(switches().InGameIntertitalDealy, 0);
        EXPECT_EQ(game.logged("'someKey': defaultValue"), 1);
    }
}

TEST(RemoteConfig, AFailedFetchFallsBackOnTheCacheOrOnDefaultsAndStillStartsTheAds) {
    const std::string other = R"({"AdMrec": true})";
    // In order: an error status with a good body, JSON cut short, JSON that is no object, a body
    // of 16 + 200 bytes against a limit of 200, no answer in time, and no connection.
    const std::function<void(Harness&)> failures[] = {
        [&](Harness& game) { fetch(game, 503, other); },
        [&](Harness& game) { fetch(game, 200, R"({"AdMrec": tr)"); },
        [&](Harness& game) { fetch(game, 200, "[true]"); },
        [&](Harness& game) { fetch(game, 200, other + std::string(200, ' ')); },
        [](Harness& game) {
            const LoopbackServer hanging;
            // startFetch would set the timeout to 60 seconds, so its steps are done here by hand.
            desktop().config.remoteConfig.timeoutSeconds = 0.03F;
            game.clearLog();
            game.startServices();
            finishFetch(game);
        },
        [](Harness& game) {
            // Only gives the services an address. With the game offline there is no download to
            // wait for.
            const LoopbackServer unreachable;
            game.setOnline(false);
            startFetch(game);
        },
    };
    for (const auto& fail : failures) {
        SCOPED_TRACE(&fail - failures);
        Harness game;
        fail(game);
        EXPECT_EQ(game.logged("Using default configuration values."), 1);
        EXPECT_EQ(switches().InGameIntertitalDealy, 0);
        EXPECT_EQ(game.logged("InitSuccess"), 1);
        EXPECT_EQ(game.logged("secret") + game.logged("127.0.0.1"), 0);

        // A good answer in one session fills the cache, and the failure in the next must fall back
        // on it. AdMrec stays false, which shows that nothing of the failed body was taken over.
        game.restart();
        fetch(game, 200, kGood);
        game.restart();
        fail(game);
        EXPECT_EQ(game.logged("Using cached configuration values."), 1);
        EXPECT_TRUE(switches().AdInter);
        EXPECT_FALSE(switches().AdMrec);
    }
}

TEST(RemoteConfig, AFetchOutlivesItsSceneAndThenStartsTheAds) {
    Harness game;
    const LoopbackServer server;
    startFetch(game);
    game.node("Services").destroy();
    game.run(1);
    // Until the answer comes the switches keep the scene's value, and the ads wait.
    EXPECT_EQ(switches().InGameIntertitalDealy, 120) << "the scene's value";
    EXPECT_EQ(game.logged("InitSuccess"), 0);

    server.answer(200, kGood);
    finishFetch(game);
    showInterstitial();
    EXPECT_TRUE(game.adOpens());
}

TEST(RemoteConfig, AServerThatHangsDoesNotHoldUpTheExit) {
    Harness game;
    const LoopbackServer hanging;
    startFetch(game);
    const auto before = std::chrono::steady_clock::now();
    game.quit();
    // The fetch has a timeout of 60 seconds, so an exit within 30 cannot have waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 30s) << "it waited for the timeout";
}

}  // namespace
}  // namespace blorvik
