/*
 * Builds each creature from three lists of kinds and holds it to common limits: triangles near and
 * far, its height over the ground and under its label, a voice with some length, and motions for
 * joints that it has. The list is put together afresh for each test, so a kind added to one of the
 * three is covered without a change here.
 */
#include "content/models/creatures/creature_kinds.h"
#include "content/models/creatures/designs.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/harness.h"

namespace blorvik {
namespace {

std::vector<CreatureKind> everyKind() {
    std::vector<CreatureKind> all;
    for (const auto kinds : {commonCreatures(), specialCreatures(), carKinds()}) {
        for (const CreatureKind& kind : kinds) all.push_back(kind);
    }
    return all;
}

TEST(CreatureModels, FitTheirBudgetAndStandBetweenTheGroundAndTheirLabel) {
    Harness game;
    for (const CreatureKind& kind : everyKind()) {
        SCOPED_TRACE(kind.name);
        Node& creature = game.build(kind.name, [&](Node& node) { addCreatureModel(node, kind); });
        const MeshRenderer& renderer = *creature.getInChildren<MeshRenderer>();
        EXPECT_LE(renderer.mesh->triangleCount(), 1250);
        EXPECT_LE(renderer.farMesh->triangleCount(), 350);
        const Bounds bounds = renderer.worldBounds();
        // From -0.05 to 0.25: the lowest point may sink a little into the ground or hover a little
        // over it.
        EXPECT_NEAR(bounds.min.y, 0.1, 0.15);
        // The label hangs from 0 to 0.4 above the top of the model.
        EXPECT_NEAR(kind.labelHeight - bounds.max.y, 0.2, 0.2);
    }
}

TEST(CreatureModels, EachHasAVoiceOnDisk) {
    for (const CreatureKind& kind : everyKind()) EXPECT_GT(kind.voice().length(), 0) << kind.name;
}

// The animator passes over a misspelt joint without a word.
TEST(CreatureModels, MoveOnlyJointsThatTheyHaveAndWalkWithSpeed) {
    Harness game;
    for (const CreatureKind& kind : everyKind()) {
        SCOPED_TRACE(kind.name);
        Node& creature = game.build(kind.name, [&](Node& node) { addCreatureModel(node, kind); });
        // One motion stands in for both parameters, so that its clip gathers all the tracks and
        // one loop checks them.
        Motion both("Both", 1);
        kind.design.animate(both, both);
        for (const Clip::Track& track : both.clip.tracks()) EXPECT_TRUE(creature.find(track.joint)) << track.joint;

        Animator& animator = *creature.getInChildren<Animator>();
        // Walking comes first, so that the second round tests the way back to Idle.
        for (float speed : {1, 0}) {
            animator.setFloat("Speed", speed);
            game.run(0.3F);
            EXPECT_TRUE(animator.isIn(speed > 0 ? "Walk" : "Idle"));
        }
    }
}

}  // namespace
}  // namespace blorvik
