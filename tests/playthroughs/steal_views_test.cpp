#include "engine/render/renderer.h"
#include "services/ads/remove_ads.h"
#include "steal/world_mode.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

/// What a new player sees once the first frames have settled.
Screenshot firstView(WorldMode mode) {
    Harness game;
    StealPlay play{game};
    kSelectedMode.set(static_cast<int>(mode));
    kRemoveAds.set(1);
    game.resize(320, 180);
    play.start();
    game.run(0.5F);
    return game.capture();
}

/// The share of pixels that differ clearly between two pictures of one size.
float shareDiffering(const Screenshot& one, const Screenshot& other) {
    int differing = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Rgba8 a = one.pixels[i], b = other.pixels[i];
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    return static_cast<float>(differing) / static_cast<float>(one.pixels.size());
}

TEST(StealViews, TheWorldWithTheTowerShowsItFromTheStart) {
    const Screenshot galaxy = firstView(WorldMode::Galaxy);
    const Screenshot tower = firstView(WorldMode::GalaxyMultiStorey);
    ASSERT_EQ(galaxy.size, tower.size);
    EXPECT_GT(shareDiffering(galaxy, tower), 0.25F);
}

}  // namespace
}  // namespace blorvik
