/*
 * Checks the money from its display to its storage, and the music's volume from the stored switch
 * to the speaker. Tests of the wallet start the services, which give 1000 on the first launch, and
 * go through a restart or a kill to tell what was saved from what was merely in memory. Switches
 * for the sound must be set before the services start, because the music begins with them.
 */
#include "steal/economy.h"

#include "engine/audio/audio.h"
#include "steal/audio_manager.h"
#include "steal/entitlements.h"
#include "support/harness.h"

namespace blorvik {
namespace {

// The unit is chosen from the unrounded number: 999999 is divided by 1000 and only then rounded,
// which gives 1000K and not 1M. Beyond billions there is no larger unit, and a small negative
// number shows no minus sign.
TEST(MoneyFormat, DividesBeforeItRounds) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},       {-0.2F, "0"},    {-12.5F, "-13"}, {999, "999"},      {999.6F, "1000"},   {1000, "1K"},
        {1500, "1.5K"}, {1005, "1.01K"}, {10000, "10K"},  {999999, "1000K"}, {1234567, "1.23M"}, {2e12F, "2000B"},
    };
    for (const auto& [number, text] : cases) {
        std::string shown = FormatNumber(number);
        std::ranges::replace(shown, ',', '.');  // Whatever the machine's locale is.
        EXPECT_EQ(shown, text);
    }
}

TEST(Wallet, TheStartingMoneyComesOnceAndLaterCopiesGo) {
    Harness game;
    game.startServices();
    EXPECT_EQ(kPlayerSpeed.get(), 5);
    GameEconomy::Instance->AddMoney(12.5F);
    game.restart();
    game.startServices();
    // Starting the services twice must leave one wallet and one audio manager, and must not hand
    // out the 1000 again.
    game.startServices();
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 1012.5F);
    EXPECT_EQ(findComponents<GameEconomy>().size(), 1U);
    EXPECT_EQ(findComponents<AudioManager>().size(), 1U);
}

TEST(Wallet, SpendsExactlyWhatItHasAndNoMore) {
    Harness game;
    game.startServices();
    GameEconomy& wallet = *GameEconomy::Instance;
    wallet.SetMoney(99.5F);
    EXPECT_FALSE(wallet.SpendMoney(100));
    EXPECT_EQ(game.logged("Not enough money! Needed: 100 | Current: 99.5"), 1);
    EXPECT_EQ(game.played("steal/cash"), 0);

    EXPECT_TRUE(wallet.SpendMoney(99.5F));
    EXPECT_EQ(game.logged("Money Spent: -99.5 | Total: 0"), 1);
    EXPECT_EQ(game.played("steal/cash"), 1);

    // The sum of 6e38 is more than a float can hold and would become infinite.
    wallet.SetMoney(3e38F);
    wallet.AddMoney(3e38F);
    EXPECT_TRUE(std::isfinite(wallet.GetMoney()));
}

TEST(Wallet, ACrashCostsOnlyWhatCameSinceTheLastFlush) {
    struct Case {
        float secondsPaused;
        bool losesFocus;
        float moneyAfterCrash;
    };
    for (const Case& test : {Case{19, false, 1000}, Case{21, false, 7}, Case{1, true, 7}}) {
        Harness game;
        game.startServices();
        // Puts the 1000 on disk, so that a crash before the next flush has something to fall back
        // on.
        settings().flush();
        game.build("Flusher", [](Node& node) { node.add<SettingsFlusher>(); });
        GameEconomy::Instance->SetMoney(7);
        // With game time stopped, the flusher still has to count its seconds: 19 are too few, 21
        // are enough. Losing the focus flushes at once.
        setTimeScale(0);
        game.run(test.secondsPaused, 0.1F);
        game.setFocus(!test.losesFocus);
        game.kill();
        game.launch();
        EXPECT_EQ(GameEconomy::MONEY_KEY.get(), test.moneyAfterCrash) << test.secondsPaused;
    }
}

/// Remembers how loud each sound was when it started.
class StartNoting : public Speaker {
public:
    std::vector<float> volumes;

    Channel start(Sound, bool, const Mix& mix) override {
        volumes.push_back(mix.volume);
        // Channels are numbered from 0 in the order of their start.
        return static_cast<Channel>(volumes.size() - 1);
    }
    // Later changes are ignored, so a volume corrected after the start would not hide a wrong
    // first one.
    void adjust(Channel, const Mix&) override {}
    void release(Channel, Ending) override {}
};

// Were the volume set a frame after the tune began, every launch would start with a blare of music.
TEST(AudioService, StartsItsMusicAtTheVolumeThatItsSwitchGives) {
    for (const int music : {0, 1}) {
        Harness game;
        kMusicEnabled.set(music);
        auto speaker = std::make_unique<StartNoting>();
        // Stays valid after the move, which hands over the pointer and leaves the speaker where it
        // is.
        const std::vector<float>& volumes = speaker->volumes;
        audio().setSpeaker(std::move(speaker));
        game.startServices();
        ASSERT_THAT(volumes, testing::SizeIs(1)) << music;
        EXPECT_FLOAT_EQ(volumes[0], music ? 0.2F : 0) << music;
    }
}

TEST(AudioService, SwitchedOffMusicStillRunsSilently) {
    Harness game;
    kMusicEnabled.set(0);
    game.startServices();
    const AudioManager& service = *AudioManager::Instance;
    // Off means a volume of 0, not a stopped tune, and leaves the effects at full volume.
    EXPECT_TRUE(service.musicSource->isPlaying());
    EXPECT_EQ(service.musicSource->volume, 0);
    EXPECT_EQ(service.sfxSource->volume, 1);
}

}  // namespace
}  // namespace blorvik
