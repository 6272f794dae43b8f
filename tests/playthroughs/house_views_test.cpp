#include <algorithm>
#include <array>

#include "content/house/shell.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pass_clock.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"
#include "engine/ui/ui.h"
#include "escape/doors/door.h"
#include "escape/house_fixture.h"
#include "support/first_person.h"

namespace blorvik {
namespace {

using namespace house;

std::string describe(Vec3 at) {
    return fmt::format("at {}, {}, {}", at.x, at.y, at.z);
}

class HouseViews : public InTheHouse {
protected:
    /// The share of the picture that a post's box takes up while it is all ahead of the eye.
    static float shareOfViewOf(Vec3 post) {
        const Camera& camera = *drawingCamera();
        const Vec2 screen = ui().windowSize();
        Vec2 low{kInfinity}, high{-kInfinity};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 offset = Vec3{corner & 1 ? 1 : -1, 0, corner & 4 ? 1 : -1} * kNewelWidth / 2.0F +
                                kUp * (corner & 2 ? kNewelHeight + kNewelFoot : kNewelFoot);
            const std::optional<Vec2> pixel = camera.toScreen(post + offset, screen);
            if (!pixel) return 0;  // Beside him, out of the way.
            low = glm::min(low, *pixel);
            high = glm::max(high, *pixel);
        }
        const Vec2 seen = glm::max(glm::min(high, screen) - glm::max(low, Vec2{0}), Vec2{0});
        return seen.x * seen.y / (screen.x * screen.y);
    }

    /// Stands him at `feet` a moment and has him look at `target`.
    void lookFrom(Vec3 feet, Vec3 target) {
        put(player(), feet, kNorth);
        game.run(0.2F);
        boy.lookAt(target);
        game.step();
    }

    FirstPerson boy{game};
};

TEST_F(HouseViews, AWalkIntoABanisterPostLooksOverIt) {
    mother().node().setActive(false);
    const std::vector<Vec3> posts = newelFeet();
    // From the hall, and round the landing, each towards the post ahead.
    const Vec3 approaches[]{{-.2, 0, -1}, {0, 0, -1}, {-.7, 0, -.7}, {-1, 0, 0}, {-1, 0, 0}, {-.7, 0, .7}, {0, 0, 1}};
    ASSERT_EQ(posts.size(), std::size(approaches));
    for (std::size_t i = 0; i < posts.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 floor{0, i == 0 ? 0 : kUpstairs, 0};
        put(player(), flat(posts[i] + approaches[i]) + floor, yawOf(-approaches[i]));
        game.run(0.2F);
        boy.lookAt(posts[i] + kUp * .6F);
        // Pressing on into it: he slides round it, or stops where it still leaves him the view.
        game.keyDown(Hotkey::W);
        game.run(1.5F);
        game.keyUp(Hotkey::W);
        EXPECT_LT(shareOfViewOf(posts[i]), .15F);
    }
}

/// A room is left out of the picture while it lies behind a shut door, and only then.
TEST_F(HouseViews, BehindAShutDoorNothingIsDrawnAndNothingCouldBeSeen) {
    mother().node().setActive(false);
    Door& door = game.node("Bedroom door").require<Door>();
    ASSERT_EQ(door.state, Door::kClosed);
    const auto landingLeftOut = [&] {
        bool leftOut = true;
        for (const MeshRenderer* renderer : game.node("Landing/Shell").getAllInChildren<MeshRenderer>())
            leftOut &= !renderer->mesh || renderer->occluded;
        return leftOut;
    };
    // In the bedroom, facing its door, and a step aside, so that the door fills only part of the picture.
    for (const Vec3 feet : {Vec3{5, kUpstairs, 2.2}, Vec3{4, kUpstairs, 4}}) {
        SCOPED_TRACE(describe(feet));
        put(player(), feet, kEast);
        game.run(0.2F);
        boy.lookAt({7, kUpstairs + 1.2F, 2.2});
        game.step();
        EXPECT_TRUE(landingLeftOut());
        const Screenshot culled = game.capture();
        for (MeshRenderer* renderer : MeshRenderer::all()) renderer->occluded = false;
        EXPECT_TRUE(game.capture().pixels == culled.pixels);
    }
    door.InteractDoor(1);
    game.step();
    EXPECT_FALSE(landingLeftOut());  // It swings: the landing shows round its edge.
    game.run(1);
    EXPECT_FALSE(landingLeftOut());
}

/// Seen through his own eyes the boy has no head. Its hair, which is all on the head, is then neither drawn nor cast,
/// though the rest of him still is.
TEST_F(HouseViews, TheHairOfTheHeadLeftOutOfHisOwnViewIsNotDrawn) {
    mother().node().setActive(false);
    put(player(), {5, 0, 2}, kEast);
    game.run(0.2F);
    boy.lookAt({5.4F, 0, 2});  // Down at his feet.
    game.step();
    const Node& model = game.node("Player/Body/Boy Model");
    const MeshRenderer& hair = model.require("Hair").require<MeshRenderer>();
    const Vec2 screen = ui().windowSize();
    const View view = drawingCamera()->view(screen.x / screen.y);
    DrawList list;
    list.collect(view, nullptr, &view.frustum);
    const auto draws = [&](const std::vector<Draw>& draws, const MeshRenderer& renderer) {
        return std::ranges::any_of(draws, [&](const Draw& draw) { return draw.renderer == &renderer; });
    };
    EXPECT_FALSE(draws(list.opaque, hair));
    EXPECT_FALSE(draws(list.movingCasters, hair));
    EXPECT_TRUE(draws(list.opaque, model.require("Shoes").require<MeshRenderer>()));
}

/// What is seen through a doorway, the stairwell or a window is drawn only within the part of the picture that the
/// opening takes up: the walls round it hide the rest, so the picture is the same as when it is drawn all over.
TEST_F(HouseViews, BeyondAnOpeningOnlyThePartOfThePictureSeenThroughItIsDrawnTo) {
    mother().node().setActive(false);
    game.node("Bedroom door").require<Door>().InteractDoor(1);
    game.run(1.5F);
    struct Sight {
        Vec3 feet, target;
        std::string_view beyond;
    };
    const Sight sights[]{
        {{10, 0, 2.2}, {4, 1.2, 2.2}, "Living room"},                  // Through an arch,
        {{3, 0, 3}, {12, 1, 2.2}, "Study"},                            // through two in a row,
        {{8.5, 0, 2}, {12, kUpstairs + 1, 8}, "Landing"},              // up the stairwell,
        {{11, kUpstairs, 2.8}, {3, kUpstairs + 1, 2.2}, "Bedroom"},    // through an open door,
        {{3.5, 0, 5}, {3.5, 1.8, -1}, "Exterior"},                     // out of a window,
        {{10, 0, 2.2}, {0, 1.8, 1.8}, "Exterior"},                     // out of one beyond an arch,
        {{5, kUpstairs, 10}, {3.5, kUpstairs + 1.8, 15}, "Exterior"},  // and upstairs.
    };
    const Vec2 screen = ui().windowSize();
    for (const auto& [feet, target, beyond] : sights) {
        SCOPED_TRACE(describe(feet));
        lookFrom(feet, target);
        DrawList list;
        list.collect(drawingCamera()->view(screen.x / screen.y), nullptr, nullptr);
        const std::string room = fmt::format("/{}/", beyond);
        bool narrowed = false;
        for (const Draw& draw : list.opaque) {
            if (draw.renderer->node().path().find(room) == std::string::npos) continue;
            const Vec2 size = draw.within.max - draw.within.min;
            narrowed = size.x * size.y < 0.5F * 4;  // Of the picture, which is 2 by 2.
            break;
        }
        EXPECT_TRUE(narrowed) << beyond << " is drawn to more than half the picture";
        const Screenshot within = game.capture();
        for (MeshRenderer* renderer : MeshRenderer::all()) renderer->seenWithin = {};
        EXPECT_TRUE(game.capture().pixels == within.pixels);
    }
}

/// Indoors the sky shows only through the windows and the doorways out, so it is drawn only within them, and not at all
/// where none is in sight; the picture is the same as when it is drawn all over.
TEST_F(HouseViews, FromIndoorsTheSkyIsDrawnOnlyWhereAWayOutShowsIt) {
    mother().node().setActive(false);
    struct Sight {
        Vec3 feet, target;
        bool seen;
    };
    const Sight sights[]{
        {{11, kUpstairs, 2.8}, {3, kUpstairs + 1, 2.2}, false},  // Down the landing,
        {{10, 0, 2.2}, {4, 1.2, 2.2}, true},                     // into the living room and out of its window,
        {{3.5, 0, 5}, {3.5, 1.8, -1}, true},                     // out of a window of the hall,
        {{5, kUpstairs, 10}, {3.5, kUpstairs + 1.8, 15}, true},  // and out of one upstairs.
    };
    Skybox& sky = game.node("Sky").require<Skybox>();
    for (const auto& [feet, target, seen] : sights) {
        SCOPED_TRACE(describe(feet));
        lookFrom(feet, target);
        const ScreenArea within = sky.seenWithin;
        EXPECT_EQ(within.isEmpty(), !seen);
        const Vec2 size = within.max - within.min;
        if (seen) {
            EXPECT_LT(size.x * size.y, 0.5F * 4);  // Of the picture, which is 2 by 2.
        }
        const Screenshot drawn = game.capture();
        sky.seenWithin = {};
        EXPECT_TRUE(game.capture().pixels == drawn.pixels);
        if (seen) {
            sky.seenWithin = {Vec2(0), Vec2(0)};
            EXPECT_FALSE(game.capture().pixels == drawn.pixels) << "the sky shows through no window";
        }
    }
}

/// A shut door hides all that lies beyond it, so nothing is drawn there: its leaf reaches in under its frame, and
/// leaves no crack along its edges. Seen along each edge, where a crack would line up with the eye, the doorway looks
/// the same whether the sky is drawn behind everything or nowhere.
TEST_F(HouseViews, AShutDoorLeavesNoCrackAlongTheEdgesOfItsLeaf) {
    mother().node().setActive(false);
    Skybox& sky = game.node("Sky").require<Skybox>();
    const Vec2 screen = ui().windowSize();
    int views = 0;
    for (const Doorway& way : kDoorways) {
        if (way.kind == DoorKind::Arch || way.kind == DoorKind::Gate) continue;
        ASSERT_EQ(game.node(fmt::format("Doors/{}", way.name)).require<Door>().state, Door::kClosed) << way.name;
        const Mat4 toWorld = way.middle.matrix();
        // From either side, along the edge at the hinge from one and at the latch from the other, 2 m out.
        for (const float side : {-1.0F, 1.0F}) {
            SCOPED_TRACE(fmt::format("{} from {}", way.name, side < 0 ? "the front" : "behind"));
            const float edge = side * (way.width / 2 - .0175F);
            lookFrom(toWorld * Vec4(edge, 0, side * 2, 1), toWorld * Vec4(edge, 1.2F, 0, 1));
            // The pixels that the doorway takes up.
            glm::ivec2 low{screen}, high{0};
            for (int corner = 0; corner < 4; ++corner) {
                const Vec2 across{(corner & 1 ? .5F : -.5F) * way.width, corner & 2 ? kDoorHeight : 0};
                const std::optional<Vec2> pixel = drawingCamera()->toScreen(toWorld * Vec4(across, 0, 1), screen);
                ASSERT_TRUE(pixel);
                low = glm::min(low, glm::max(glm::ivec2(*pixel), 0));
                high = glm::max(high, glm::min(glm::ivec2(*pixel), glm::ivec2(screen) - 1));
            }
            sky.seenWithin = {Vec2(0), Vec2(0)};
            const Screenshot withoutSky = game.capture();
            sky.seenWithin = {};
            const Screenshot withSky = game.capture();
            int cracks = 0;
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) cracks += withSky.at(x, y) == withoutSky.at(x, y) ? 0 : 1;
            }
            EXPECT_EQ(cracks, 0);
            ++views;
        }
    }
    EXPECT_EQ(views, 20);
}

/// Drawn only within the top left quarter of the picture, the room about the eye is still all there, and the rest of
/// the picture has lost it.
TEST_F(HouseViews, ASurfaceIsDrawnOnlyWithinThePartOfThePictureThatItIsSeenIn) {
    mother().node().setActive(false);
    put(player(), kHallMiddle, kNorth);
    game.step();
    const Screenshot whole = game.capture();
    for (MeshRenderer* renderer : game.node("Hall").getAllInChildren<MeshRenderer>())
        renderer->seenWithin = {{-1, 0}, {0, 1}};
    const Screenshot quarter = game.capture();
    // The smoothing of the edges reaches a few pixels across the new edge.
    const glm::ivec2 middle = whole.size / 2, margin{20};
    int lost = 0;
    for (int y = 0; y < whole.size.y; ++y) {
        for (int x = 0; x < whole.size.x; ++x) {
            const bool same = whole.at(x, y) == quarter.at(x, y);
            if (x < middle.x - margin.x && y < middle.y - margin.y) {
                ASSERT_TRUE(same) << x << ", " << y;
            } else {
                lost += same ? 0 : 1;
            }
        }
    }
    EXPECT_GT(lost, whole.size.x * whole.size.y / 2);
}

/// In a room, its walls and floor come after the stairs and the furniture that stand in it, which cover them: they are
/// then not shaded where those hide them, and the picture is the same as before.
TEST_F(HouseViews, ARoomIsDrawnAfterWhatStandsInIt) {
    mother().node().setActive(false);
    put(player(), kHallNorth);
    game.run(0.2F);
    boy.lookAt({12.5, 1.5, 6});  // Towards the stairs, which stand a few metres off.
    game.step();
    const std::vector<Ref<MeshRenderer>> walls = game.node("Hall/Shell").getAllInChildren<MeshRenderer>();
    const auto drawingOrder = [&] {
        DrawList list;
        const Vec2 screen = ui().windowSize();
        list.collect(drawingCamera()->view(screen.x / screen.y), nullptr, nullptr);
        std::vector<std::string> order;
        for (const Draw& draw : list.opaque) {
            const std::string path = draw.renderer->node().path();
            const bool wall =
                std::ranges::any_of(walls, [&](const Ref<MeshRenderer>& r) { return r.get() == draw.renderer; });
            if (wall || path.find("/Staircase/") != std::string::npos ||
                path.find("Hall/Contents/") != std::string::npos)
                order.push_back(wall ? "walls" : path.find("/Staircase/") != std::string::npos ? "stairs" : "contents");
        }
        return order;
    };
    const std::vector<std::string> order = drawingOrder();
    ASSERT_THAT(order, testing::Contains("stairs"));
    EXPECT_EQ(order.back(), "walls");
    const Screenshot contentsFirst = game.capture();

    for (const Ref<MeshRenderer>& renderer : walls) renderer->material.enclosing = false;
    ASSERT_NE(drawingOrder().back(), "walls");  // As the nearest come first.
    EXPECT_TRUE(game.capture().pixels == contentsFirst.pixels);
}

/// The walls, stairs and frames of the house, not what stands in it.
std::vector<MeshRenderer*> fabricOfTheHouse(Harness& game) {
    std::vector<MeshRenderer*> fabric;
    for (MeshRenderer* renderer : game.node("Building").getAllInChildren<MeshRenderer>()) {
        const std::string path = renderer->node().path();
        for (const char* part : {"/Shell/", "/Exterior/", "/Frames/", "/Staircase/"})
            if (renderer->mesh && path.find(part) != std::string::npos) fabric.push_back(renderer);
    }
    return fabric;
}

/// Each triangle of a renderer, with its corners where they stand in the world and its normal there.
template <typename Visit>
void forEachTriangle(const MeshRenderer& renderer, Visit visit) {
    const Mat4 toWorld = renderer.node().worldMatrix();
    const Mesh& mesh = *renderer.mesh;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        Vec3 normal{0};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.vertices[mesh.indices[i + corner]];
            corners[corner] = toWorld * Vec4(vertex.position, 1);
            normal += glm::mat3(toWorld) * vertex.normal;
        }
        visit(corners, glm::normalize(normal));
    }
}

/// The same triangles with a garish back to each, which shows wherever a shape is open to the eye. The backs stand a
/// little inside, so that where two faces meet face to face, each still hides the other's back.
MeshPtr withBacks(const Mesh& mesh) {
    MeshData both = mesh;
    const auto first = static_cast<std::uint32_t>(both.vertices.size());
    for (Vertex vertex : mesh.vertices) {
        vertex.position -= vertex.normal * 0.01F;
        vertex.normal = -vertex.normal;
        vertex.color = toRgba8(Color{1, 0, 1, 1});
        both.vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (std::size_t corner : {0, 2, 1}) both.indices.push_back(first + mesh.indices[i + corner]);
    }
    return makeMesh(std::move(both));
}

/// The sizes of the patches of touching pixels in which two pictures differ, of those with at least `least` pixels.
std::vector<int> patchesOfChange(const Screenshot& a, const Screenshot& b, int least) {
    const int width = a.size.x, height = a.size.y;
    std::vector<bool> changed(a.pixels.size());
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = a.pixels[i] != b.pixels[i];
    std::vector<int> patches, waiting;
    for (int start = 0; start < width * height; ++start) {
        if (!changed[start]) continue;
        changed[start] = false;
        waiting.assign(1, start);
        int size = 0;
        while (!waiting.empty()) {
            const int at = waiting.back();
            waiting.pop_back();
            ++size;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx, y = at / width + dy;
                    if (x < 0 || y < 0 || x >= width || y >= height || !changed[y * width + x]) continue;
                    changed[y * width + x] = false;
                    waiting.push_back(y * width + x);
                }
            }
        }
        if (size >= least) patches.push_back(size);
    }
    return patches;
}

/// The walls leave out the faces of their boxes that stand in the wall or against the next band, and the steps those
/// that stand in the next step. Where a face that could be seen were left out, the picture would show the inside of
/// a box: so with a back to every face, each view stays as it was. And none of the faces that they leave out is there.
TEST_F(HouseViews, TheFacesThatTheWallsLeaveOutCouldNeverBeSeen) {
    mother().node().setActive(false);
    game.node("Bedroom door").require<Door>().InteractDoor(1);
    game.node("Kitchen door").require<Door>().InteractDoor(1);
    game.run(1);
    const struct {
        Vec3 feet, target;
    } views[]{
        {{5, kUpstairs, 2.2}, {7, kUpstairs + 1, 2.2}},  // Out of the bedroom's door.
        {{3, kUpstairs, 4}, {.2, kUpstairs + .2, 6.8}},  // Its skirting, in a corner.
        {{8, kUpstairs, 7}, {12.5, 1, 6}},               // Down the stairwell.
        {kHallMiddle, {12.5, 1.5, 8}},                   // Up the stairs.
        {kHallSouth, {11, kUpstairs + 1, 7}},            // Up the stairwell.
        {kHallNorth, {6, 1, 12}},                        // Into the kitchen.
        {{5.5, 0, 5.5}, {6.8, 2.9, .2}},                 // The living room's cornice and window.
        {{10.5, 0, -6}, {10.5, 2.5, 0}},                 // The house from the garden.
        {{3, 0, -3}, {0, 1, 0}},                         // Its corner.
        {{10.5, 0, -3}, {10.5, 6.7, 0}},                 // Up under the eaves.
    };
    // None of the faces left out is there: no lining turns one to the wall that it stands on, nor the outside one to
    // the house.
    const std::vector<MeshRenderer*> fabric = fabricOfTheHouse(game);
    ASSERT_FALSE(fabric.empty());
    int intoTheWall = 0;
    for (const MeshRenderer* renderer : fabric) {
        const std::string path = renderer->node().path();
        const bool outside = path.find("/Exterior/") != std::string::npos;
        const auto room = std::ranges::find_if(kRooms, [&](const Room& r) {
            return path.find("/" + std::string(r.name) + "/Shell/") != std::string::npos;
        });
        if (!outside && room == kRooms.end()) continue;
        const house::Area& area = outside ? kFootprint : room->area;
        forEachTriangle(*renderer, [&](const std::array<Vec3, 3>& corners, Vec3 normal) {
            bool onTheLine[4]{true, true, true, true};  // West, east, south, north.
            for (const Vec3& at : corners) {
                const float lines[]{at.x - area.west, at.x - area.east, at.z - area.south, at.z - area.north};
                for (int line = 0; line < 4; ++line) onTheLine[line] &= std::abs(lines[line]) < 1e-3F;
            }
            if (outside) normal = -normal;
            const bool faces[]{normal.x<-.9F, normal.x> .9F, normal.z<-.9F, normal.z> .9F};
            for (int line = 0; line < 4; ++line) intoTheWall += onTheLine[line] && faces[line];
        });
    }
    EXPECT_EQ(intoTheWall, 0);

    // Nor does a step of the stairs face the foot of the flight where the step in front of it hides it.
    constexpr float kRise = kUpstairs / 17, kTread = kStairs.size().y / 17;
    int behindTheStepBelow = 0;
    for (const MeshRenderer* renderer : fabric) {
        if (renderer->node().path().find("/Staircase/") == std::string::npos) continue;
        forEachTriangle(*renderer, [&](const std::array<Vec3, 3>& corners, Vec3 normal) {
            Vec3 low{kInfinity}, high{-kInfinity};
            for (const Vec3& at : corners) low = glm::min(low, at), high = glm::max(high, at);
            if (normal.z > -.9F || high.x - low.x < 1 || low.z < kStairs.south || low.z > kStairs.north - kTread / 2)
                return;  // Not a step, but a baluster, or the board at the head of the flight.
            const float stepInFront = kRise * std::round((low.z - kStairs.south) / kTread);
            behindTheStepBelow += low.y < stepInFront - .001F;
        });
    }
    EXPECT_EQ(behindTheStepBelow, 0);

    // Nor does the roof turn a face down over the house, where the walls and the ceilings upstairs hide it.
    int overTheCeilings = 0;
    for (const MeshRenderer* renderer : fabric) {
        if (renderer->node().path().find("/Exterior/") == std::string::npos) continue;
        forEachTriangle(*renderer, [&](const std::array<Vec3, 3>& corners, Vec3 normal) {
            const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0F;
            overTheCeilings += normal.y < -.5F && middle.y > kUpstairs + kCeiling && middle.x > kFootprint.west &&
                               middle.x < kFootprint.east && middle.z > kFootprint.south && middle.z < kFootprint.north;
        });
    }
    EXPECT_EQ(overTheCeilings, 0);

    // The backs would deepen the shadows a little, which is not what is looked for here.
    for (MeshRenderer* renderer : fabric) renderer->material.castsShadows = false;
    std::vector<std::pair<MeshPtr, MeshPtr>> asBuilt, backed;
    for (const MeshRenderer* renderer : fabric) {
        asBuilt.emplace_back(renderer->mesh, renderer->farMesh);
        backed.emplace_back(withBacks(*renderer->mesh), renderer->farMesh ? withBacks(*renderer->farMesh) : nullptr);
    }
    const auto capture = [&](const std::vector<std::pair<MeshPtr, MeshPtr>>& meshes) {
        for (std::size_t i = 0; i < fabric.size(); ++i) std::tie(fabric[i]->mesh, fabric[i]->farMesh) = meshes[i];
        return game.capture();
    };
    for (const auto& [feet, target] : views) {
        SCOPED_TRACE(describe(feet));
        put(player(), feet);
        game.run(0.1F);
        boy.lookAt(target);
        game.step();
        const Screenshot seen = capture(asBuilt);
        const Screenshot withEveryBack = capture(backed);
        ASSERT_FALSE(seen.pixels.empty());
        // Where boxes meet, a pixel here and there falls between their triangles, and the smoothing of the edges
        // spreads it to a few more. A face that could be seen would show as a larger patch, or a line.
        EXPECT_THAT(patchesOfChange(seen, withEveryBack, 30), testing::IsEmpty());
    }
    capture(asBuilt);
}

/// The frames of each room's windows are merged together, and each doorway's frame on its own. So each takes the
/// lamps of the rooms that it stands in, and no others through the walls, and is drawn before the walls that it stands
/// out of, instead of over them once they are shaded.
TEST_F(HouseViews, AFrameTakesTheLampsOfItsRoomsAndIsDrawnBeforeTheirWalls) {
    mother().node().setActive(false);
    std::vector<Bounds> lit;  // Where each room's lamps light what is not moved.
    for (const PointLight* lamp : game.node("Building").getAllInChildren<PointLight>(Search::IncludeInactive)) {
        if (std::ranges::none_of(lit, [&](const Bounds& room) { return room.min == lamp->room.min; }))
            lit.push_back(lamp->room);
    }
    ASSERT_EQ(lit.size(), kRooms.size());
    const std::vector<Ref<MeshRenderer>> frames = game.node("Building/Frames").getAllInChildren<MeshRenderer>();
    int windows = 0, doorways = 0;
    for (const MeshRenderer* renderer : frames) {
        if (!renderer->mesh) continue;
        const std::string path = renderer->node().path();
        const Bounds bounds = renderer->worldBounds();
        const auto rooms = std::ranges::count_if(lit, [&](const Bounds& room) { return overlap(room, bounds); });
        const bool doorway = path.find(" frame/") != std::string::npos;
        (doorway ? doorways : windows) += 1;
        // The main door's frame has the garden on its other side.
        EXPECT_EQ(rooms, doorway && path.find("Main door") == std::string::npos ? 2 : 1) << path;
    }
    EXPECT_GT(windows, 5);
    EXPECT_GT(doorways, 10);

    const struct {
        Vec3 feet, target;
        std::string_view room;
    } views[]{
        {{4, kUpstairs, 3}, {7, kUpstairs + 1.2F, 2.2}, "Bedroom"},  // Its door and window,
        {kHallMiddle, {7, 1.2, 12}, "Hall"},                         // the kitchen's door,
        {{5.5, 0, 5.5}, {6.8, 1.5, 0}, "Living room"},               // and a window and the arch.
    };
    for (const auto& [feet, target, name] : views) {
        SCOPED_TRACE(name);
        put(player(), feet);
        game.run(0.1F);
        boy.lookAt(target);
        game.step();
        const std::vector<Ref<MeshRenderer>> walls =
            game.node(fmt::format("{}/Shell", name)).getAllInChildren<MeshRenderer>();
        Bounds room;
        for (const MeshRenderer* wall : walls) {
            if (!wall->mesh) continue;
            room.add(wall->worldBounds().min);
            room.add(wall->worldBounds().max);
        }
        DrawList list;
        const Vec2 screen = ui().windowSize();
        list.collect(drawingCamera()->view(screen.x / screen.y), nullptr, nullptr);
        int framesSeen = 0;
        std::size_t firstWall = list.opaque.size();
        for (std::size_t i = 0; i < list.opaque.size(); ++i) {
            const MeshRenderer* drawn = list.opaque[i].renderer;
            if (std::ranges::any_of(walls, [&](const Ref<MeshRenderer>& wall) { return wall.get() == drawn; })) {
                firstWall = std::min(firstWall, i);
            } else if (drawn->node().path().find("/Frames/") != std::string::npos &&
                       room.contains(list.opaque[i].bounds.center())) {
                ++framesSeen;
                EXPECT_LT(i, firstWall) << drawn->node().path();
            }
        }
        EXPECT_GE(framesSeen, 2);
    }
}

/// The same triangles and one more, which covers no pixel, at its first corner with a normal that looks `way`.
MeshPtr withSpeckLooking(const Mesh& mesh, Vec3 way) {
    MeshData more = mesh;
    Vertex speck = mesh.vertices[mesh.indices[0]];
    speck.normal = way;
    const auto first = static_cast<std::uint32_t>(more.vertices.size());
    more.vertices.insert(more.vertices.end(), 3, speck);
    more.indices.insert(more.indices.end(), {first, first + 1, first + 2});
    return makeMesh(std::move(more));
}

/// Each room's walls and ceiling that look away from the sun are drawn apart from the rest, without reading its
/// shadows, which could never darken them: the picture is the same as when they are drawn with the read.
TEST_F(HouseViews, WhatLooksAwayFromTheSunIsDrawnWithoutLookingForItsShadows) {
    mother().node().setActive(false);
    const Vec3 toSun = -currentDaylight().direction;
    std::vector<MeshRenderer*> turned;
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.name);
        int apart = 0, withSunlitFaces = 0;
        for (MeshRenderer* renderer : game.node(fmt::format("{}/Shell", room.name)).getAllInChildren<MeshRenderer>()) {
            if (!renderer->mesh) continue;
            bool away = true;
            forEachTriangle(*renderer, [&](const auto&, Vec3 normal) { away &= glm::dot(normal, toSun) <= 1e-4F; });
            (away ? apart : withSunlitFaces) += 1;
            if (away) turned.push_back(renderer);
        }
        EXPECT_EQ(apart, 1);
        EXPECT_EQ(withSunlitFaces, 1);
    }

    // The variants of the shader that drew the picture, and whether any had lamps but no shadows.
    const auto draw = [&] {
        PassClock clock;
        game.timePasses(&clock);
        Screenshot picture = game.capture();
        game.timePasses(nullptr);
        const bool lampsWithoutShadows = std::ranges::any_of(clock.details(), [](const PassTime& time) {
            return time.name.find("unshadowed") != std::string::npos && time.name.find("lamps") != std::string::npos;
        });
        return std::pair{std::move(picture), lampsWithoutShadows};
    };
    std::vector<MeshPtr> apart, asOne;
    for (const MeshRenderer* renderer : turned) {
        apart.push_back(renderer->mesh);
        asOne.push_back(withSpeckLooking(*renderer->mesh, toSun));
    }
    const struct {
        Vec3 feet, target;
    } views[]{
        {kHallSouth, {9, 0, 9}},                          // Sun on the hall's floor,
        {{8, kUpstairs, 7}, {12.5, 1, 6}},                // down the stairwell,
        {{16, kUpstairs, 2.2}, {17, kUpstairs + 1, 12}},  // and across the playroom.
    };
    for (const auto& [feet, target] : views) {
        SCOPED_TRACE(describe(feet));
        lookFrom(feet, target);
        const auto [withoutTheRead, unshadowed] = draw();
        EXPECT_TRUE(unshadowed);
        // The speck looks towards the sun, so the draw may have a face that the sun falls on.
        for (std::size_t i = 0; i < turned.size(); ++i) turned[i]->mesh = asOne[i];
        const auto [withTheRead, stillUnshadowed] = draw();
        for (std::size_t i = 0; i < turned.size(); ++i) turned[i]->mesh = apart[i];
        EXPECT_FALSE(stillUnshadowed);
        EXPECT_TRUE(withTheRead.pixels == withoutTheRead.pixels);
    }
}

/// A door's panels stand out of its leaf, and are drawn before it, so that the leaf is not shaded where they cover it.
TEST_F(HouseViews, ADoorsPanelsAreDrawnBeforeTheLeafBehindThem) {
    struct Face {
        std::array<Vec2, 3> corners;
        float out;  ///< How far it stands out of the door on its side.
    };
    const auto covers = [](const Face& face, Vec2 point) {
        float sign = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec2 from = face.corners[i], to = face.corners[(i + 1) % 3];
            const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            if (std::abs(side) < 1e-6F) continue;
            if (sign * side < 0) return false;
            sign = side;
        }
        return true;
    };
    int covered = 0, shadedTwice = 0;
    for (const Doorway& way : kDoorways) {
        if (way.kind == DoorKind::Arch || way.kind == DoorKind::Gate) continue;
        SCOPED_TRACE(way.name);
        const Mesh& mesh = *game.node(way.name).require<MeshRenderer>().mesh;
        for (const float side : {-1.0F, 1.0F}) {
            std::vector<Face> faces;  // Those that look out of this side, in drawing order.
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const Vertex* corners[]{&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                        &mesh.vertices[mesh.indices[i + 2]]};
                if (corners[0]->normal.z * side < .99F) continue;
                Face face{.out = corners[0]->position.z * side};
                for (int k = 0; k < 3; ++k) face.corners[k] = {corners[k]->position.x, corners[k]->position.y};
                faces.push_back(face);
            }
            for (const Face& face : faces) {
                const Vec2 middle = (face.corners[0] + face.corners[1] + face.corners[2]) / 3.0F;
                const Face* first = nullptr;
                float front = -kInfinity;
                for (const Face& other : faces) {
                    if (!covers(other, middle)) continue;
                    if (!first) first = &other;
                    front = std::max(front, other.out);
                }
                ASSERT_TRUE(first);
                covered += front > face.out + .001F;
                shadedTwice += first->out < front - .001F;
            }
        }
    }
    EXPECT_EQ(shadedTwice, 0);
    EXPECT_GT(covered, 0);
}

/// The opening scene's first shot, of the boy and his mother, has both of them whole in the picture at every shape:
/// their shoulders on either side, and their feet.
TEST(OpeningScene, TheFirstShotHasTheBoyAndHisMotherInViewAtEveryShape) {
    Harness game;
    game.start("House");
    game.waitForAds();
    game.run(1, 0.1F);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        game.resize(width, height);
        game.step();
        const Camera& camera = *drawingCamera();
        const Vec3 across = camera.node().right() * 0.3F;
        for (const char* name : {"Intro boy", "Intro mother"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, width, height));
            ASSERT_TRUE(game.node(name).isActiveInHierarchy());
            for (const Vec3 part : {kUp * 0.1F, kUp * 1.0F - across, kUp * 1.0F + across}) {
                const std::optional<Vec2> at = camera.toScreen(game.node(name).position() + part, ui().windowSize());
                ASSERT_TRUE(at);
                EXPECT_TRUE((blorvik::Area{Vec2{0}, ui().windowSize()}.contains(*at))) << at->x << ", " << at->y;
            }
        }
    }
}

}  // namespace
}  // namespace blorvik
