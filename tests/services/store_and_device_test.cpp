/*
 * Runs the real services against a scripted desktop platform and checks what they did from its
 * recorded history and from the game's log. A test first puts the store's answers or the device's
 * settings in place, then starts the services, and lets frames pass so that requests and their
 * replies can take place. The expected results are exact counts or lists, so a repeated call fails
 * as surely as a missing one.
 */
#include "engine/core/lifecycle.h"
#include "services/device/preempt_anrs.h"
#include "services/review_and_update.h"
#include "services_fixture.h"

namespace blorvik {
namespace {

using namespace std::chrono_literals;
using enum UpdateKind;
using testing::ElementsAre;
using testing::SizeIs;

// Without the switch the update is Flexible, with it Immediate. If the store forbids the chosen
// kind, nothing starts: the other kind is not tried, even where it is allowed.
TEST(Updates, TheSwitchChoosesTheKindAndTheStoreMayRefuseIt) {
    const UpdateInfo either{.available = true, .flexibleAllowed = true, .immediateAllowed = true};
    const struct {
        const char* switches;
        UpdateInfo info;
        std::vector<UpdateKind> started;
    } cases[] = {
        {"", either, {Flexible}},
        {"Force_update", either, {Immediate}},
        {"Force_update", {.available = true, .flexibleAllowed = true}, {}},
        {"", {.available = true, .immediateAllowed = true}, {}},
        {"", {.flexibleAllowed = true}, {}},
        {"", {.error = StoreError::Unavailable, .available = true, .flexibleAllowed = true}, {}},
    };
    for (const auto& c : cases) {
        // Names the failing row by its index, the distance of `c` from the start of the array.
        SCOPED_TRACE(&c - cases);
        ServicesHarness game;
        desktop().store.script.update = c.info;
        game.begin(c.switches);
        game.run(2, 0.25F);
        EXPECT_EQ(desktop().store.history.updates, c.started);
    }
}

// The two default reports at the end give the service two chances to complete. After a success the
// second is left alone; after a failure it brings another attempt, and each failure is logged.
TEST(Updates, ADownloadIsCompletedOnceUnlessThatFails) {
    for (const auto& [completion, attempts] : {std::pair{StoreError::None, 1}, {StoreError::InternalError, 2}}) {
        ServicesHarness game;
        desktop().store.script = {
            .update = {.available = true, .flexibleAllowed = true},
            .reports = {{.status = UpdateStatus::Canceled}, {.error = StoreError::NotAllowed}, {}, {}},
            .completion = completion,
        };
        game.begin("");
        game.run(7, 0.25F);
        EXPECT_EQ(desktop().store.history.completions, attempts);
        EXPECT_EQ(game.logged("CompleteUpdate failed: InternalError"), attempts == 1 ? 0 : 2);
    }
}

TEST(Review, ARefusedRequestShowsNothing) {
    ServicesHarness game;
    desktop().store.script.review = StoreError::NotAllowed;
    game.begin("");
    GoogleReviewAndUpdate::Instace->RequestReview();
    game.run(2, 0.25F);
    EXPECT_EQ(desktop().store.history.reviews, 0);
    EXPECT_EQ(game.logged("Review request failed: NotAllowed"), 1);
}

TEST(Watchdog, LogsAStalledMainThreadOnce) {
    Harness game;
    desktop().device.watchdog.patience = 20ms;
    game.build("Watchdog", [](Node& node) { node.add<PreemptANRs>(); });
    // On a busy machine the watchdog's thread may need more than one stall to get its turn.
    const auto caught = [&game] {
        // Reads the file afresh on each call. If it is empty or not there yet, the text stays
        // empty and counts as not caught.
        std::ostringstream log;
        log << std::ifstream(game.dataFolder() / "game.log").rdbuf();
        return log.str().find("not responded") != std::string::npos;
    };
    for (int stall = 0; stall < 100 && !caught(); ++stall) game.the<PreemptANRs>().OnTestButtonClicked();
    game.quit();  // Ends the watchdog's thread before its log is read.
    EXPECT_THAT(game.problems(), ElementsAre("The game has not responded for 20 ms"));
}

TEST(FrameRateOverlay, IsOffUnlessTheConfigTurnsItOn) {
    Harness game;
    game.startServices();
    EXPECT_EQ(lifecycle().targetFrameRate, 60);

    // The config is changed after the restart but before the services start. Frames of 0.02 s make
    // 20 ms and 1 / 0.02 = 50 fps.
    game.restart();
    desktop().config.showFrameRate = true;
    game.startServices();
    game.run(4, 0.02F);
    EXPECT_EQ(game.textOf("FrameRate/Label"), "20.0 ms (50 fps)");
    EXPECT_EQ(lifecycle().targetFrameRate, 300);
}

TEST(Device, OpensOnlyHttpsLinks) {
    Harness game;
    for (const char* link : {"http://example.org", "file:///etc/passwd", "--help", "https://example.org/a b", "",
                             "https://example.org/privacy"}) {
        device().openLink(link);
    }
    // A single entry shows both that the five other strings were refused and that the good link
    // went through unchanged.
    EXPECT_THAT(desktop().device.history.links, ElementsAre("https://example.org/privacy"));
}

TEST(Analytics, TheFileStaysBoundedAndAFailureNeverReachesTheGame) {
    Harness game;
    const std::filesystem::path file = game.dataFolder() / AnalyticsLog::kFileName;
    // Each event carries a tenth of the limit, so 25 of them come to about two and a half times
    // what the file may hold.
    const std::string large(AnalyticsLog::kMaxBytes / 10, 'x');
    for (int event = 0; event < 25; ++event) analytics().logEvent("Large", {{"text", large}});
    analytics().logEvent("Not UTF-8: \xff");
    EXPECT_LE(std::filesystem::file_size(file), AnalyticsLog::kMaxBytes);
    EXPECT_THAT(game.analyticsLines("Not UTF-8"), SizeIs(1));

    std::filesystem::remove(file);
    // A directory under the log's name makes writing fail. Two events are lost, but just one
    // problem may be reported.
    std::filesystem::create_directory(file);
    analytics().logEvent("Lost");
    analytics().logEvent("Lost");
    EXPECT_THAT(game.problems(), SizeIs(1));
}

}  // namespace
}  // namespace blorvik
