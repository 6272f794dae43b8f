/*
 * Builds the moving picture behind the menu under a single node: sky and camera, ground, garden
 * and cast. The still parts are gathered in two Scenery objects, each closed with finish after its
 * last model. Two runners circle a painted oval by means of the same component, and the camera
 * sways a little while it keeps looking at one point. The track's radii and the list of stands are
 * shared, so the paint fits the runners and the creatures land on their pedestals.
 */
#include "content/menu/menu_pages.h"
#include "content/models/creatures/creature_kinds.h"
#include "content/models/kit/scenery.h"
#include "content/models/people/players.h"
#include "content/models/people/steal_motions.h"
#include "content/models/props/nature.h"
#include "content/models/props/park.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/sky.h"

// The world behind the menu: a thief runs rings round a prize with his loot, a rival at his heels.
namespace blorvik {
namespace {

using namespace palette;

// Half the length and half the depth of the runners' line, along x and z. addGround paints the
// track from the same numbers, so a change here moves both.
constexpr Vec2 kTrackRadii{4.6F, 2.9F};
constexpr Vec3 kEye{0, 3.5F, -12.5F};
constexpr Vec3 kGaze{0, 1.85F, 0};

/// Runs its node round the track.
class Lapping : public Component {
public:
    // Takes degrees, but angle_ is kept in radians. A larger angle is further along the lap.
    explicit Lapping(float startDegrees) : angle_(glm::radians(startDegrees)) {}

private:
    static constexpr float kSpeed = 3.4F;  ///< m/s

    void onStart() override {
        auto& animator = node().require<Animator>();
        // The animation gets the same speed that moves the node, so the legs keep pace with the
        // ground.
        animator.setFloat("Speed", kSpeed);
        animator.setFloat("MotionSpeed", 1);
    }

    void onUpdate() override {
        // The derivative of the position by the angle: it points along the track, and its length
        // is the metres covered per radian.
        const Vec3 along{-kTrackRadii.x * std::sin(angle_), 0, kTrackRadii.y * std::cos(angle_)};
        // Dividing by that length keeps the pace even on an oval. At angle 0 it is 2.9, giving
        // 1.17 radians a second; a quarter turn on it is 4.6, giving 0.74. The wrap keeps the
        // angle from growing without end, which would cost a float its precision.
        angle_ = wrap(angle_ + kSpeed * deltaTime() / glm::length(along), 2 * kPi);
        node().setLocalPose({kTrackRadii.x * std::cos(angle_), 0, kTrackRadii.y * std::sin(angle_)},
                            lookRotation(along));
    }

    float angle_;
};

/// Moves the camera a little from side to side, which gives the picture depth.
class Drifting : public Component {
    void onUpdate() override {
        // Sways up to 0.9 to either side, with a full swing about every 25 seconds. The gaze is
        // set again after the move, so the middle of the scene stays in the middle of the picture.
        node().setLocalPosition(kEye + kRight * static_cast<float>(std::sin(gameTime() * 0.25)) * 0.9F);
        node().lookAt(kGaze);
    }
};

struct Stand {
    Vec3 at;
    Color color;
};

// Beyond the track as the camera sees it, mirrored left and right. addGarden puts a pedestal at
// each place and addCast a creature, by the same list.
constexpr Stand kStands[] = {
    {{-6.4F, 0, 4.2F}, kPink},  {{-4.9F, 0, 7.6F}, kSky}, {{-2.5F, 0, 9.6F}, kOrange},
    {{2.5F, 0, 9.6F}, kPurple}, {{4.9F, 0, 7.6F}, kRed},  {{6.4F, 0, 4.2F}, kTeal},
};

void addSkyAndCamera(Node& meadow) {
    meadow.add<Skybox>(Sky{.clouds = 16});
    meadow.addChild("Sun", Vec3{0}, euler(48, 28, 0)).add<SunLight>().shadowDistance = 30;
    Node& camera = meadow.addChild("Camera", kEye).setTag(kMainCameraTag).lookAt(kGaze);
    // A tall screen sees the whole ring of creatures, with more sky and grass.
    camera.add<Camera>().lens = {.fieldOfView = 40, .farPlane = 60, .keepsWidthBelow = 1.25F};
    camera.add<Drifting>();
}

void addGround(Node& meadow) {
    Scenery ground(meadow, "Ground");
    ground.solid = false;
    ground.material.castsShadows = false;
    ground.build([](Model& m) {
        // One unit thick and sunk by half of that, so the top of the grass lies at height 0.
        m.box({400, 1, 260}, patterned(kGrass, Pattern::Grass), {.at = {0, -0.5F, 100}});
        const auto oval = [&m](float beyond, float height, Color color) {
            const Vec3 scale{kTrackRadii.x + beyond, 1, kTrackRadii.y + beyond};
            // Spins a flat disc of radius 1 with a low rim, then stretches it into an oval.
            m.lathe({{1, 0}, {1, height}, {0, height}}, color, {.scale = scale}, 48);
        };
        // Each smaller oval covers the middle of the one before and lies 0.01 higher, so the
        // surfaces do not flicker through one another. What stays in view is sand for 0.9 on
        // either side of the runners' line, with a cream edge of 0.15 inside and out.
        oval(1.05F, 0.01F, kCream);
        oval(0.9F, 0.02F, kSand);
        oval(-0.9F, 0.03F, kCream);
        oval(-1.05F, 0.04F, kLime);
    });
    for (const Vec3 at : {Vec3{-52, 0, 62}, {-16, -3, 70}, {5, -5, 84}, {26, -2, 66}, {62, 0, 58}})
        ground.add(props::hill, {at});
    for (const Vec3 at : {Vec3{-78, -6, 130}, {-46, -12, 140}, {52, -8, 136}, {96, -4, 126}}) {
        ground.add(props::mountain, {at});
    }
    ground.finish(400);
}

void addGarden(Node& meadow) {
    Scenery garden(meadow, "Garden");
    garden.solid = false;
    garden.farDistance = kInfinity;
    garden.build([](Model& m) {
        props::addFence(m, {-27, 0, 12.5F}, {27, 0, 12.5F});
        for (const Stand& stand : kStands) m.group({stand.at}, [&] { props::addPedestal(m, stand.color); });
        // The gold pedestal stands at the origin, where addCast puts the special creature.
        props::addPedestal(m, kGold);
    });

    constexpr ModelFunction kTrees[] = {props::blossomTree, props::oak, props::appleTree, props::pine,
                                        props::autumnTree};
    constexpr ModelFunction kFlowers[] = {props::tulips, props::daisies, props::grassTuft, props::toadstools};
    // A fixed seed, so the trees are turned the same way each time the menu is built.
    RandomStream random(3);
    // Counts trees and flowers together over both sides. A side takes 12 plants, so the second
    // side starts its trees at 12 % 5 = 2, an apple tree where the first had a blossom tree. The
    // flowers repeat, since 12 is a multiple of 4.
    int planted = 0;
    for (const float side : {-1.0F, 1.0F}) {
        for (const Vec3 at : {Vec3{11, 0, 15}, {14.5F, 0, 8}, {17, 0, 17}, {22, 0, 13}, {28, 0, 24}}) {
            garden.add(kTrees[planted++ % std::size(kTrees)],
                       {{side * at.x, 0, at.z}, {0, random.nextFloat(0, 360), 0}});
        }
        for (const Vec3 at : {Vec3{2.6F, 0, -4.6F},
                              {4.6F, 0, -3.8F},
                              {6.4F, 0, -2},
                              {8, 0, -3},
                              {9.4F, 0, 0.4F},
                              {11, 0, 3},
                              {12, 0, -0.5F}}) {
            garden.add(kFlowers[planted++ % std::size(kFlowers)], {{side * at.x, 0, at.z}});
        }
        garden.add(props::floweringBush, {{side * 9.6F, 0, 7}});
        garden.add(props::balloons, {{side * 8.4F, 0, 10}});
        // Raised by 0.04, the height of the innermost oval, so the cash lies on it and not in it.
        garden.add(props::cashPile, {{side * 1.9F, 0.04F, -0.3F}, {0, side * 30, 0}});
    }
    garden.finish(400);
}

void addOnlooker(Node& meadow, const CreatureKind& kind, Vec3 at) {
    // Turned towards the camera's resting place. Flattening the direction keeps the creature
    // upright instead of tipping it back to look up.
    Node& spot = meadow.addChild(kind.name, at + kUp * props::kPedestalHeight, lookRotation(flat(kEye - at)));
    addCreatureModel(spot, kind);
}

void addCast(Node& meadow) {
    const std::span<const CreatureKind> common = commonCreatures();
    // Creature 0 is the thief's loot, so the stands begin at 1. With six stands the list must hold
    // at least seven creatures.
    for (std::size_t i = 0; i < std::size(kStands); ++i) addOnlooker(meadow, common[i + 1], kStands[i].at);
    addOnlooker(meadow, specialCreatures().back(), Vec3{0});
    meadow.addChild("Glitter", {0, 1.4F, 0})
        .add<ParticleEmitter>(ParticleStyle{.shape = Shape::Sparkle,
                                            .colors = {kWhite, kButter},
                                            .rate = 7,
                                            .size = {0.25F, 0.45F},
                                            .speed = {0.2F, 0.5F},
                                            .area = {3, 2.4F, 2},
                                            .prewarmed = true});

    Node& thief = meadow.addChild("Thief");
    // Hangs from the anchor on the thief's model, so the loot moves with the thief and needs no
    // code of its own.
    Node& loot = addPlayerModel(thief, 0).carryAnchor->addChild("Loot").setLocalScale(0.7F);
    auto& animator = thief.add<Animator>();
    animator.setGraph(playerGraph());
    animator.setBool("IsPicked", true);
    addCreatureModel(loot, common.front());
    // Added after the Animator, which Lapping requires when it starts.
    thief.add<Lapping>(215.0F);

    Node& rival = meadow.addChild("Rival");
    addRivalModel(rival, 0);
    rival.add<Animator>().setGraph(rivalGraph());
    // Starts 45 degrees behind the thief. Both run at the same speed on the same line, so he
    // neither catches up nor falls back.
    rival.add<Lapping>(170.0F);
}

}  // namespace

Node& addMeadow(Node& root) {
    Node& meadow = root.addChild("Meadow");
    addSkyAndCamera(meadow);
    addGround(meadow);
    addGarden(meadow);
    addCast(meadow);
    return meadow;
}

}  // namespace blorvik
