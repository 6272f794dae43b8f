/*
 * Bakes small models and compares what comes out with plain geometry: volumes, areas by facing,
 * lengths of edges, bounds and the points where rays hit. Most tests work on the baked meshes
 * alone; the last two build nodes in a test game, because joints and solids show their effect only
 * there. The expected numbers follow from the sizes in each test, so a change to a size needs its
 * number worked out again.
 */
#include <map>

#include "content/models/kit/face.h"
#include "content/models/kit/geometry.h"
#include "content/models/kit/scenery.h"
#include "engine/core/error.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using palette::kRed;
using palette::kWhite;

/// Checks that a mesh has no hole, and that its normals agree with its winding. Negative when it is inside out.
float checkedVolume(const Mesh& mesh) {
    float volume = 0;
    // The area vectors of a closed surface add up to zero, so what is left over here tells of a
    // hole.
    Vec3 opening{0};
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex corners[]{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                               mesh.vertices[mesh.indices[i + 2]]};
        // Twice the area of the triangle, pointing to the side that its winding faces.
        const Vec3 area =
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        // The signed volume of the tetrahedron between the origin and this triangle. Triangles
        // that face the origin subtract, so the sum of a closed mesh does not depend on where it
        // lies.
        volume += glm::dot(corners[0].position, area) / 6;
        opening += area;
        for (const Vertex& corner : corners) {
            EXPECT_NEAR(glm::length(corner.normal), 1, 1e-3);
            // A triangle without area fails here too, as the product is then 0.
            EXPECT_GT(glm::dot(corner.normal, area), 0);
        }
    }
    EXPECT_LT(glm::length(opening), 1e-3);
    return volume;
}

TEST(ModelKit, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    const struct {
        const char* name;
        ModelFunction build;
        // The volume of one copy, though the loop below bakes two.
        float volume;
    } cases[]{
        {"box",
         [](Model& m) {
             m.box({1, 2, 3}, kRed);
         },
         6},
        {"rounded box",
         [](Model& m) {
             m.roundedBox({1, 2, 3}, .2, kRed);
         },
         5.8},
        {"tapered box",
         [](Model& m) {
             // The taper halves the width along x at one end, so the mean width is 1.5, and 1.5 *
             // 1 * 2 = 3.
             m.roundedBox({2, 1, 2}, .05, kRed, {}, {.5, 1});
         },
         3},
        {"ellipsoid",
         [](Model& m) {
             // The sizes are half axes: 4/3 * pi * 1 * 2 * .5 = 4.19.
             m.ellipsoid({1, 2, .5}, kRed);
         },
         4.19},
        {"cylinder", [](Model& m) { m.cylinder(1, 2, kRed); }, 6.28},
        {"cone", [](Model& m) { m.cone(1, 3, kRed); }, 3.14},
        {"torus", [](Model& m) { m.torus(2, .5, kRed); }, 9.87},
        {"blob",
         [](Model& m) {
             // Turned about its axis, the half circle from -90 to 90 degrees makes a ball of
             // radius 1.
             m.blob(arcOutline({1, 1}, -90, 90, 6), kRed);
         },
         4.19},
        {"limb straight down",
         [](Model& m) {
             // A cylinder of 6.28 and two half balls of 4.19 together. Straight down is a case of
             // its own, since a cross product with the up axis gives no sideways direction there.
             m.limb({0, 2, 0}, {0, 0, 0}, 1, kRed);
         },
         10.47},
        {"spike",
         [](Model& m) {
             // A cone 3 long that points along -Z: pi * 1 * 3 / 3 = 3.14.
             m.spike({1, 1, 1}, {1, 1, -2}, 1, kRed);
         },
         3.14},
        {"tube",
         [](Model& m) {
             m.tube({{5, 0, 0}, {3.54, 3.54, 0}, {0, 5, 0}}, .5, .5, kRed);
         },
         6.35},
        {"hollow outline, backwards",
         [](Model& m) {
             // 3 by 2, less a notch of 1 by 1, leaves 5. The corners run clockwise, and the faces
             // must point outwards all the same.
             m.extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}, 1, kRed);
         },
         5},
        {"cushion",
         [](Model& m) {
             m.cushion(ovalOutline({1, 1}, 24), 2, kRed);
         },
         4.19},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        const BakedModel pair = bake([&](Model& m) {
            // The mirrored copy needs its winding flipped. Otherwise its volume would count as
            // negative and cancel that of the first.
            m.mirrored([&] { m.group({.at = {3, 1, 0}, .turn = {20, 30, 40}}, [&] { shape.build(m); }); });
        });
        // The slack of 8 percent is for round shapes, whose flat facets cut off a little of the
        // true volume.
        EXPECT_NEAR(checkedVolume(*pair.mesh) / 2, shape.volume, shape.volume * 0.08);
        // The far mesh has to be closed as well, but may lose up to 45 percent of the volume to
        // its coarser facets. Without one, the near mesh is measured again.
        EXPECT_GT(checkedVolume(pair.farMesh ? *pair.farMesh : *pair.mesh) / 2, shape.volume * 0.55);
    }
}

/// How long the edges within a flat fill are, each counted once, and how long its outline is.
std::pair<float, float> innerAndOuterEdges(const MeshData& fill) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> sides;
    for (std::size_t i = 0; i < fill.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = fill.indices[i + k], b = fill.indices[i + (k + 1) % 3];
            // Two triangles that share an edge usually run along it in opposite directions.
            // Putting the smaller index first gives both the same key, so an inner edge counts 2
            // and one of the outline 1.
            ++sides[std::minmax(a, b)];
        }
    }
    float inner = 0, outer = 0;
    for (const auto& [side, faces] : sides) {
        const float length = glm::distance(fill.vertices[side.first].position, fill.vertices[side.second].position);
        (faces == 2 ? inner : outer) += length;
    }
    return {inner, outer};
}

/// A floor is filled with short cuts across it, not fanned out from one corner: the pixels along an edge within a face
/// are shaded once for each side of it. A long carpet with round corners needs only one cut from end to end.
TEST(ModelKit, AFlatOutlineIsFilledWithShortCutsAcrossIt) {
    constexpr float kLength = 40;
    const Outline carpet = rectangleOutline({3.6, kLength}, .8);
    const MeshData cap = geometry::extrusion(carpet, 0);
    // A fill of n corners takes n - 2 triangles. The count also shows that a depth of 0 adds no
    // side walls, which the halving of the indices below relies on.
    ASSERT_EQ(cap.indices.size(), 2 * 3 * (carpet.size() - 2));  // Its front and its back.
    MeshData front{.vertices = cap.vertices};
    front.indices.assign(cap.indices.begin(),
                         cap.indices.begin() + static_cast<std::ptrdiff_t>(cap.indices.size() / 2));
    const auto [inner, outer] = innerAndOuterEdges(front);
    // Each round corner swaps two straight pieces of .8 for a quarter circle: 87.2 - 1.37 = 85.83
    // in all.
    EXPECT_NEAR(outer, 2 * kLength + 2 * 3.6F - (8 - 2 * glm::pi<float>()) * .8F, 0.5F);
    // One cut from end to end is about 40 long, which leaves room for the short ones. A fan would
    // send a cut of nearly 40 to each point at the far end, and three of those already break the
    // limit.
    EXPECT_LT(inner, 2 * kLength);
}

/// A box built with some faces left out has the rest of them whole, facing outwards, and fades over its full height.
TEST(ModelKit, ABoxKeepsOnlyTheFacesItIsGiven) {
    constexpr Vec3 kSize{1, 2, 3};
    const struct {
        const char* name;
        BoxFaces faces;
    } cases[]{
        {"all", {}},
        {"no back", {.back = false}},
        {"no top", {.top = false}},
        {"no ends", {.left = false, .right = false}},
        {"only the front", {.left = false, .right = false, .bottom = false, .top = false, .back = false}},
    };
    const Paint fade = fading(kWhite, kRed);
    for (const auto& [name, faces] : cases) {
        SCOPED_TRACE(name);
        // Raised by half its height, the box spans y from 0 to 2.
        const BakedModel box = bake([&](Model& m) { m.box(kSize, faces, fade, {.at = {0, 1, 0}}); });
        // The area that each way of facing gets: -X, +X, -Y, +Y, -Z, +Z.
        std::array<float, 6> areas{};
        for (std::size_t i = 0; i < box.mesh->indices.size(); i += 3) {
            const Vertex* corners[]{&box.mesh->vertices[box.mesh->indices[i]],
                                    &box.mesh->vertices[box.mesh->indices[i + 1]],
                                    &box.mesh->vertices[box.mesh->indices[i + 2]]};
            const Vec3 area =
                glm::cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position) /
                2.0F;
            // The faces are square to the axes, so only one part of the area vector differs
            // clearly from 0.
            const int axis = std::abs(area.x) > 1e-4F ? 0 : std::abs(area.y) > 1e-4F ? 1 : 2;
            // The comparison adds 0 or 1: a triangle facing +Y has axis 1 and goes to slot 2 * 1 +
            // 1 = 3.
            areas[2 * axis + (area[axis] > 0)] += glm::length(area);
            for (const Vertex* corner : corners) {
                EXPECT_GT(glm::dot(corner->normal, area), 0);
                // Corners lie only at y = 0 or y = 2, the two ends of the fade, so each has one of
                // the two colors unmixed, whichever faces are left out.
                EXPECT_EQ(corner->color, toRgba8(corner->position.y > 1 ? kRed : kWhite));
            }
        }
        // In the same order as the areas: the back is -Z and the front +Z.
        const bool kept[]{faces.left, faces.right, faces.bottom, faces.top, faces.back, faces.front};
        for (int face = 0; face < 6; ++face) {
            const int axis = face / 2;
            // The product of the three sides, over the one along the axis: 6 for left and right, 3
            // for bottom and top, 2 for back and front.
            const float whole = kSize.x * kSize.y * kSize.z / kSize[axis];
            EXPECT_NEAR(areas[face], kept[face] ? whole : 0, 1e-3) << "face " << face;
        }
    }
}

TEST(ModelKit, MarksLieJustAboveTheShapeBehindThem) {
    const BakedModel head = bake([](Model& m) {
        m.ball(.5, kRed);
        // The quarter turn makes the mark face +X instead of +Z, so it has to find the ball in the
        // direction of its group.
        m.group({.turn = {0, 90, 0}}, [&] { m.decal(ovalOutline({.2, .2}), kWhite, {0, .1}); });
    });
    const auto isMark = [](const Vertex& vertex) { return vertex.color == toRgba8(kWhite); };
    // Without any mark the loop below would skip every vertex and pass for nothing.
    ASSERT_TRUE(std::ranges::any_of(head.mesh->vertices, isMark));
    for (const Vertex& vertex : head.mesh->vertices) {
        if (!isMark(vertex)) continue;
        EXPECT_NEAR(glm::length(vertex.position), 0.51, 0.03);
        EXPECT_GT(vertex.position.x, 0.3);
    }
    // A mouth with no shape behind it has nothing to lie on, which is an error rather than a mark
    // left afloat.
    EXPECT_THROW(bake([](Model& m) { addMouth(m, {}); }), SceneError);
}

// Built again for the far mesh only when something in it is seen otherwise from afar; else it would be the same again.
TEST(ModelKit, AModelIsBuiltAgainForAfarOnlyIfItLooksDifferentThere) {
    // The wall alone gives no reason for a second build, so the part added to it decides.
    const auto wall = [](Model& m) { m.block({4, 3, .2}, kWhite, {.at = {0, 1.5, 0}}); };
    const struct {
        const char* name;
        std::function<void(Model&)> build;
        bool far;
    } cases[] = {
        {"an outline",
         [](Model& m) {
             m.extrusion(rectangleOutline({1, 1}), .5, kRed, {.at = {0, 1, .3}});
         },
         false},
        {"a part too small to see",
         [](Model& m) {
             m.box(Vec3{.05}, kRed, {.at = {0, 1, .2}});
         },
         true},
        {"a round part",
         [](Model& m) {
             m.ball(.3, kRed, {.at = {0, 1, .5}});
         },
         true},
        {"a part near only", [](Model& m) { m.nearOnly([&] { m.box(Vec3{1}, kRed); }); }, true},
        {"a part it leaves out itself",
         [](Model& m) {
             if (!m.isFar()) m.box(Vec3{1}, kRed);
         },
         true},
    };
    for (const auto& test : cases) {
        int runs = 0;
        const BakedModel model = bake([&](Model& m) {
            // The function runs once for each mesh, so whatever it changes outside the model
            // happens twice when there is a far one.
            ++runs;
            wall(m);
            test.build(m);
        });
        EXPECT_EQ(runs, test.far ? 2 : 1) << test.name;
        // Stops the test on a mismatch, as the far mesh is used right after.
        ASSERT_EQ(model.farMesh != nullptr, test.far) << test.name;
        if (test.far) {
            EXPECT_LT(model.farMesh->triangleCount(), model.mesh->triangleCount()) << test.name;
        }
    }
}

TEST(ModelKit, MirroredJointsCarryTheirShapes) {
    Harness game;
    Node& figure = game.build("Figure", [](Node& node) {
        addModel(node, [](Model& m) {
            m.joint("Body", {0, 1, 0}, [&] {
                // Shapes and joints are placed in the space of the model, not of the joint around
                // them: the box spans x from 1 to 3, outwards from its joint at 1.
                m.mirrored([&] { m.joint("Arm", {1, 2, 0}, [&] { m.box({2, .2, .2}, kRed, {.at = {2, 2, 0}}); }); });
            });
        });
    });
    // The left arm reaches from x = -1 to -3. The turn swings it upwards about its joint at y = 2,
    // so it ends at y = 4, and half its thickness puts the least x at -1.1. The right arm stays
    // and still reaches x = 3.
    figure.require("Body/ArmL").setLocalRotation(euler(0, 0, -90));
    const Bounds bounds = figure.require<MeshRenderer>().worldBounds();
    EXPECT_NEAR(bounds.max.x, 3, 1e-3);
    EXPECT_NEAR(bounds.min.x, -1.1, 1e-3);
    EXPECT_NEAR(bounds.max.y, 4, 1e-3);
}

TEST(Scenery, SolidsStayWhereTheirShapesAreAfterMerging) {
    Harness game;
    game.build("World", [](Node& root) {
        Scenery yard(root, "Yard");
        const ModelFunction posts = [](Model& m) { m.mirrored([&] { m.block({1, 2, 1}, kRed, {.at = {2, 1, 0}}); }); };
        // The turn brings the posts from x = -2 and 2 onto the z axis, and the scale doubles their
        // distance and height: they stand at x = 10, z = -4 and 4, with their tops at y = 4.
        yard.add(posts, {.at = {10, 0, 0}, .turn = {0, 90, 0}, .scale = Vec3{2}});
        // Holds for what is added from here on; the posts above keep their solids.
        yard.solid = false;
        yard.add(posts);
        yard.finish();
    });
    game.step();
    for (float z : {-4, 4}) {
        const auto hit = raycast({10, 9, z}, kDown, 20);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 4, 0.01);
    }
    // One of the posts added without solids stands here, and the ray goes through it down to y =
    // -11.
    EXPECT_FALSE(raycast({2, 9, 0}, kDown, 20));
}

}  // namespace
}  // namespace blorvik
