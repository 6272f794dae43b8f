/*
 * Checks what an audio source and the shared audio system ask of a speaker, and then the real
 * speaker on its own. The fixture replaces the speaker with one that makes no sound but notes the
 * latest mix and the ending of each channel. Tests play sounds on one radio node, step the harness
 * and look into those notes, where index 0 is the first sound started. Durations are measured in
 * real time, so they hold even when game time stands still.
 */
#include <SDL.h>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Sound kOneSecond{"steal/ride"};
const Sound kTwoSeconds{"toys/cleaner"};

/// Remembers how each sound was last to be heard.
class NotingSpeaker : public Speaker {
public:
    struct Note {
        Mix mix;
        std::optional<Ending> ending{};
    };
    std::vector<Note> notes;

    Channel start(Sound, bool, const Mix& mix) override {
        // Notes are never removed, so a channel is simply an index into them and stays readable
        // after its release.
        notes.push_back({mix});
        return static_cast<Channel>(notes.size() - 1);
    }
    void adjust(Channel channel, const Mix& mix) override { notes.at(channel).mix = mix; }
    void release(Channel channel, Ending ending) override { notes.at(channel).ending = ending; }
};

class AudioTest : public testing::Test {
protected:
    static std::vector<NotingSpeaker::Note>& listen() {
        auto speaker = std::make_unique<NotingSpeaker>();
        // The audio system owns the speaker from the next line on. Moving the pointer leaves the
        // speaker where it is, so this reference holds until another speaker is set.
        auto& notes = speaker->notes;
        audio().setSpeaker(std::move(speaker));
        return notes;
    }

    float secondsUntilSilent() {
        const double start = realTime();
        EXPECT_TRUE(game.runUntil([&] { return !source.isPlaying(); }));
        return static_cast<float>(realTime() - start);
    }

    Harness game;
    AudioSource& source = sceneGraph().root().addChild("Radio").add<AudioSource>(kOneSecond);
    std::vector<NotingSpeaker::Note>& heard = listen();
};

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeAndWaitsWhileHeld) {
    const std::function<void(bool)> holds[] = {
        [&](bool held) { held ? source.pause() : source.resume(); },
        [&](bool held) { audio().setPaused(held); },
        [&](bool held) { game.setFocus(!held); },
    };
    setTimeScale(0);
    for (const auto& hold : holds) {
        source.play();
        game.run(0.25F);
        hold(true);
        // Three seconds are far longer than the sound, so it would be over by now if its clock ran
        // on while held.
        game.run(3);
        EXPECT_TRUE(heard.back().mix.held);
        hold(false);
        EXPECT_NEAR(secondsUntilSilent(), 0.75F, 0.03F);
        EXPECT_FALSE(heard.back().mix.held);
        EXPECT_EQ(heard.back().ending, Speaker::Ending::RingOut);
    }
}

TEST_F(AudioTest, LosingTheFocusSilencesWithoutAnotherFrame) {
    source.play();
    game.setFocus(false);
    EXPECT_TRUE(heard[0].mix.held);
}

TEST_F(AudioTest, PlayReplacesTheClipButNotTheOneShots) {
    source.play();
    source.playOnce(kTwoSeconds);
    source.play();
    EXPECT_EQ(heard[0].ending, Speaker::Ending::Cut);
    // What remains is the two-second one-shot, which the second play must leave alone.
    EXPECT_NEAR(secondsUntilSilent(), 2, 0.03F);
    EXPECT_EQ(game.played("steal/ride"), 2);
}

TEST_F(AudioTest, ALoopThatIsSwitchedOffFinishesItsRound) {
    source.loop = true;
    source.play();
    game.run(0.5F);
    // The measured frames must add up to whole rounds of the one-second sound; only then is half a
    // round left once the loop is switched off.
    EXPECT_EQ(game.allocationsIn(180), 0);
    source.loop = false;
    EXPECT_NEAR(secondsUntilSilent(), 0.5F, 0.03F);
    EXPECT_EQ(heard[0].ending, Speaker::Ending::Cut);
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileItIsLive) {
    source.playWhenEnabled = true;
    source.playOnce(kTwoSeconds);
    source.node().setActive(false);
    // This call comes while the node is inactive and must not reach the speaker at all, so the
    // count stays at one.
    source.playOnce(kTwoSeconds);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].ending, Speaker::Ending::Cut);

    source.node().setActive(true);
    ASSERT_TRUE(source.isPlaying());
    source.node().destroy();
    game.step();
    EXPECT_EQ(heard[1].ending, Speaker::Ending::Cut);
}

TEST_F(AudioTest, VolumesMultiplyAndReachSoundsThatAreUnderWay) {
    source.playOnce(kTwoSeconds, 0.5F);
    source.volume = 0.4F;
    audio().setMasterVolume(0.5F);
    game.step();
    // The volumes of the call, the source and the master multiply: 0.5 * 0.4 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(heard[0].mix.volume, 0.1F);
    source.mute = true;
    game.step();
    EXPECT_EQ(heard[0].mix.volume, 0);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, ASoundInTheWorldIsHeardFromTheCamera) {
    // Looking along +X, so that -Z is to the right.
    sceneGraph().root().addChild("Camera", {100, 0, 0}, euler(0, 90, 0)).add<Camera>();
    source.spatial = true;
    source.play();
    game.step();
    // The radio is still at the origin, 100 m from the camera: too far to be heard, though its
    // channel exists.
    EXPECT_EQ(heard[0].mix.volume, 0);

    source.node().setPosition({100, 0, -3});
    game.step();
    EXPECT_EQ(heard[0].mix.volume, 1);
    EXPECT_GT(heard[0].mix.pan, 0.5F);

    audio().playAt(kOneSecond, {100, 0, 20});
    // No frame is stepped after playAt, so the mix has to be right from the moment the sound
    // starts. At 20 m to the left it is fainter but not silent.
    EXPECT_THAT(heard[1].mix.volume, testing::AllOf(testing::Gt(0.1F), testing::Lt(0.6F)));
    EXPECT_LT(heard[1].mix.pan, -0.5F);
}

TEST_F(AudioTest, NoSoundIsSilentButAMissingFileIsAnError) {
    source.playOnce({});
    source.playOnce(Sound{"ui/nonsense"});
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("ui/nonsense.ogg")));
}

TEST_F(AudioTest, TheMixerPlaysEveryFileAndNoDeviceIsOnlyAWarning) {
    // The override priority wins over a driver chosen through the environment, so the test does
    // not depend on the machine's sound hardware.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (const std::unique_ptr<Speaker> speaker = openSpeaker()) {
        const std::filesystem::path folder = assetPath("audio");
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_directory()) continue;
            // A sound's name is its path below the audio folder without the extension, so
            // steal/ride.ogg becomes steal/ride.
            const Sound sound{file.path().lexically_relative(folder).replace_extension().string()};
            EXPECT_GT(sound.length(), 0.03F) << sound.name();
            const Speaker::Channel channel = speaker->start(sound, false, {});
            ASSERT_NE(channel, Speaker::kNoChannel) << sound.name();
            speaker->release(channel, Speaker::Ending::Cut);
        }
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(openSpeaker());
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // One problem is expected for the whole test, so playing the files above must not have
    // reported any.
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("No sound device")));
}

}  // namespace
}  // namespace blorvik
