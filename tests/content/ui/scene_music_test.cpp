#include "content/ui/scene_music.h"

#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "support/harness.h"

namespace blorvik {
namespace {

constexpr std::string_view kStealTune = "music/gameplay";

/// Notes, as each tune starts, whether the steal mode's was still going.
class TuneNoting : public Speaker {
public:
    struct Start {
        std::string name;
        bool overStealTune = false;
    };
    std::vector<Start> starts;

    Channel start(Sound sound, bool, const Mix&) override {
        starts.push_back({std::string(sound.name()), stealTune_ != kNoChannel});
        const auto channel = static_cast<Channel>(starts.size() - 1);
        if (sound.name() == kStealTune) stealTune_ = channel;
        return channel;
    }
    void adjust(Channel, const Mix&) override {}
    void release(Channel channel, Ending) override {
        if (channel == stealTune_) stealTune_ = kNoChannel;
    }

private:
    Channel stealTune_ = kNoChannel;
};

// The device decodes only one tune as it plays; one that starts while another has it is decoded whole first, which
// held up the house's load by a tenth of a second.
TEST(SceneMusic, TheStealTuneIsOverBeforeASceneStartsItsOwn) {
    for (const std::string_view scene : {"EscapeMenu", "House", "Punishment"}) {
        Harness game;
        auto speaker = std::make_unique<TuneNoting>();
        const std::vector<TuneNoting::Start>& starts = speaker->starts;
        audio().setSpeaker(std::move(speaker));
        game.start(scene);
        game.run(0.5F);

        int sceneTunes = 0;
        for (const TuneNoting::Start& start : starts) {
            if (!start.name.starts_with("music/") || start.name == kStealTune) continue;
            ++sceneTunes;
            EXPECT_FALSE(start.overStealTune) << scene << ": " << start.name;
        }
        EXPECT_GT(sceneTunes, 0) << scene;
        EXPECT_EQ(starts.front().name, kStealTune) << scene;
    }
}

}  // namespace
}  // namespace blorvik
