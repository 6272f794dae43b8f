/*
 * Holds the props to a budget of triangles, near and far, and probes a fence with rays to see that
 * it blocks along its whole length and not beyond.
 */
#include "content/models/kit/scenery.h"
#include "content/models/props/nature.h"
#include "content/models/props/park.h"
#include "engine/physics/queries.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using namespace props;

TEST(Props, AreCheapEnoughToScatter) {
    int index = 0;
    for (ModelFunction prop :
         {oak,           appleTree, blossomTree, autumnTree, pine,      poplar,       palm, bush,
          floweringBush, tulips,    daisies,     toadstools, grassTuft, rock,         hill, mountain,
          fence,         lampPost,  bench,       cashPile,   balloons,  hotAirBalloon}) {
        // The props are plain functions without a name, so a failure is told by its place in the
        // list, counted from 0.
        SCOPED_TRACE(index++);
        const BakedModel model = bake(prop);
        EXPECT_LE(model.mesh->triangleCount(), 420);
        // A prop without a far mesh is held to the tighter limit with its near one.
        EXPECT_LE((model.farMesh ? model.farMesh : model.mesh)->triangleCount(), 180);
    }
}

TEST(Props, ASlantingFenceBlocksFromEndToEndAndNoFurther) {
    const Vec3 from{2, 0, 1};
    const Vec3 to{-6, 0, 7};
    Harness game;
    game.build("World", [&](Node& root) {
        Scenery yard(root, "Yard");
        yard.build([&](Model& m) { addFence(m, from, to); });
        yard.finish();
    });
    game.step();
    // The shares fall on odd hundredths, such as -0.01, 0.01, 0.99 and 1.01, so none lies on an
    // end, where rounding would decide. The fence is 10 long, so its ends are checked to within
    // 0.1.
    for (float share = -0.11F; share < 1.1F; share += 0.02F) {
        const Vec3 above = from + (to - from) * share + kUp * 3.0F;
        EXPECT_EQ(raycast(above, kDown, 3).has_value(), share > 0 && share < 1) << share;
    }
}

}  // namespace
}  // namespace blorvik
