#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "escape/family/mother.h"
#include "support/first_person.h"

namespace blorvik {
namespace {

/// The boy in the hall, looking north, and the mother standing still wherever a case puts her.
struct StepCues : testing::Test {
    StepCues() {
        game.start("House");
        boy.getToPlay();
        game.node("On patrol").setActive(false);
        boy.teleport(kHall);
        boy.lookAt(kHall + Vec3{0, 1.5, 5});
    }

    /// Where her prints show, from the middle of the window, with up positive; nothing when they are not shown.
    std::optional<Vec2> printsAfterAStep(Vec3 mother) {
        game.the<Enemy>().node().setPosition(mother);
        audio().play(Sound{"steps/heel2"});
        game.step();
        return prints();
    }

    std::optional<Vec2> prints() {
        ui().arrange();
        const Ui::Placed* placed = ui().find(game.node("Mom's steps"));
        if (!placed || placed->frame.alpha <= 0) return std::nullopt;
        const Vec2 offset = ui().toWindow(placed->frame.screenCenter()) - ui().toWindow(ui().size() / 2.0F);
        return Vec2(offset.x, -offset.y);
    }

    static constexpr Vec3 kHall{10, 0, 7};
    Harness game;
    FirstPerson boy{game};
};

TEST_F(StepCues, ShowTheSideThatHerStepsComeFromForAsLongAsTheyAreHeard) {
    const struct {
        const char* where;
        Vec3 offset;
        Vec2 side;  ///< The sign of each coordinate; 0 for one that is near the middle.
    } cases[]{
        {"ahead", {0, 0, 4}, {0, 1}},
        {"behind", {0, 0, -4}, {0, -1}},
        {"on the right", {4, 0, 0}, {1, 0}},
        {"on the left", {-3, 0, 0}, {-1, 0}},
        {"upstairs, behind on the left", {-2, 3.4F, -2}, {-1, -1}},
    };
    for (const auto& [where, offset, side] : cases) {
        const std::optional<Vec2> spot = printsAfterAStep(kHall + offset);
        ASSERT_TRUE(spot) << where;
        for (int axis = 0; axis < 2; ++axis) {
            if (side[axis] == 0) {
                EXPECT_LT(std::abs((*spot)[axis]), 40) << where;
            } else {
                EXPECT_GT((*spot)[axis] * side[axis], 100) << where;
            }
        }
    }

    boy.wait(1);
    EXPECT_FALSE(prints()) << "long after the last step";
    EXPECT_FALSE(printsAfterAStep(kHall + Vec3{0, 0, 16})) << "beyond the reach of her steps";
    audio().play(Sound{"steps/wood1"});
    game.step();
    EXPECT_FALSE(prints()) << "for the boy's own steps";
}

}  // namespace
}  // namespace blorvik
