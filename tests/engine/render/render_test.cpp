#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/pass_clock.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/stage_view.h"
#include "engine/ui/image.h"
#include "steal/world/effects.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vec2 kScreen{160, 90};

/// A square of side 1 that faces -Z.
MeshPtr square(const Color& color = {}, std::uint8_t joint = 0) {
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        data.vertices.push_back({Vec3(corner / 2.0F, 0), -kForward, toRgba8(color), joint});
    }
    return makeMesh(data);
}

/// The same square in 8 by 8 cells, which gives a merged mesh enough triangles to be told apart into pieces.
MeshPtr fineSquare(const Color& color, Pattern pattern = Pattern::None) {
    constexpr int kCells = 8;
    MeshData data;
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) {
            const Vec2 corner = Vec2(x, y) / float(kCells) - 0.5F;
            data.vertices.push_back({Vec3(corner, 0), -kForward, toRgba8(color), 0, pattern});
            if (x == kCells || y == kCells) continue;
            const auto here = static_cast<std::uint32_t>(y * (kCells + 1) + x), above = here + kCells + 1;
            data.indices.insert(data.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return makeMesh(data);
}

/// A camera at the origin, looking along +Z at a black sky.
class Render : public testing::Test {
protected:
    Render() { game.resize(kScreen.x, kScreen.y); }

    MeshRenderer& add(const std::string& name, Vec3 position, const Color& tint = {}, Blend blend = Blend::Opaque) {
        return root.addChild(name, position)
            .add<MeshRenderer>(square(), Material{.tint = tint, .blend = blend, .unlit = true});
    }

    const DrawList& collect() {
        list.collect(camera.view(kScreen.x / kScreen.y), nullptr, nullptr);
        return list;
    }

    static std::vector<std::string> names(const std::vector<Draw>& draws) {
        std::vector<std::string> result;
        for (const Draw& draw : draws) result.push_back(draw.renderer->node().name());
        return result;
    }

    /// The colour that a fresh frame shows where a point of the world is.
    Vec3 colorAt(Vec3 point) {
        const glm::ivec2 pixel = camera.toScreen(point, kScreen).value();
        return toColor(game.capture().at(pixel.x, pixel.y)).toVec3();
    }

    /// A fresh frame, and the shaders of its meshes in the order drawn.
    Screenshot captureWithShaders(std::vector<std::string>& shaders) {
        PassClock clock;
        game.timePasses(&clock);
        Screenshot shot = game.capture();
        game.timePasses(nullptr);
        for (const PassTime& detail : clock.details()) shaders.push_back(detail.name);
        return shot;
    }

    static int pixelsDiffering(const Screenshot& one, const Screenshot& other) {
        int differing = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) differing += one.pixels[i] != other.pixels[i];
        return differing;
    }

    Harness game;
    Node& root = game.build("Root", [](Node& node) {
        node.add<Skybox>(Sky{.zenith = {0, 0, 0}, .horizon = {0, 0, 0}});
    });
    Camera& camera = root.addChild("Camera").add<Camera>();
    DrawList list;
};

MATCHER_P3(Looks, r, g, b, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return glm::distance(arg, Vec3(r, g, b)) < 0.03F;
}

TEST_F(Render, DrawsOnlyWhatCanBeSeenAndInTheRightOrder) {
    add("ground", {0, -1, 10}).node().setLocalScale({30, 0.1F, 30});
    add("far", {0, 0, 20});
    add("near", {0, 0, 5});
    add("near glass", {0, 0, 3}, {}, Blend::Transparent);
    add("far glass", {0, 0, 9}, {}, Blend::Transparent);
    add("reaching in from the side", {12, 0, 10}).node().setLocalScale(8);
    add("beside", {12, 0, 10});
    add("behind", {0, 0, -5});
    add("a speck", {0, 0, 50}).node().setLocalScale(0.05F);
    add("past its distance", {0, 0, 11}).maxDistance = 10;
    add("disabled", {0, 0, 5}).setEnabled(false);
    add("on a stage", {0, 0, 5}).node().add<Stage>();
    add("destroyed", {0, 0, 5}).node().destroy();
    game.step();

    EXPECT_THAT(names(collect().opaque), ElementsAre("near", "reaching in from the side", "far", "ground"));
    EXPECT_THAT(names(list.seeThrough), ElementsAre("far glass", "near glass"));
}

/// A room's walls are all around the eye, and nearest first would draw them before the things that stand in the room a
/// few metres off, which then cover walls already shaded. While the eye is in the room, those come first.
TEST_F(Render, WhatStandsWithinAnEnclosingDrawIsDrawnBeforeIt) {
    MeshRenderer& room = add("room", {0, 0, 0});
    room.node().setLocalScale(20);
    room.node().setLocalRotation(euler(0, 45, 0));  // A square turned about is as deep as it is wide.
    room.material.enclosing = true;
    add("in the room", {0, 0, 6});
    add("in the next room", {0, 0, 12}).node().setLocalScale(3);
    add("close by", {1, 0, 2});
    game.step();

    EXPECT_THAT(names(collect().opaque), ElementsAre("close by", "in the room", "room", "in the next room"));
    // From outside, it may hide what stands in it, and keeps its place.
    camera.node().setPosition({0, 0, -9});
    game.step();
    EXPECT_THAT(names(collect().opaque), ElementsAre("room", "close by", "in the room", "in the next room"));
    room.material.enclosing = false;
    camera.node().setPosition({0, 0, 0});
    game.step();
    EXPECT_THAT(names(collect().opaque), ElementsAre("close by", "room", "in the room", "in the next room"));
}

TEST_F(Render, MergingKeepsThePictureAndCutsTheDraws) {
    root.setPose({3, 1, 2}, euler(0, 40, 0));
    add("red", {1, 0, 4}, kRed);
    add("mirrored", {2.5F, 1, 5}, kGreen).node().setLocalScale({-2, 1, 1});
    add("hidden", {1, 1, 3}).node().setActive(false);
    add("glass", {1, 0, 3}, kBlue.withAlpha(0.5F), Blend::Transparent);
    add("in another chunk", {1, 0, -60});
    const Screenshot before = game.capture();

    mergeStatic(root, 50);

    EXPECT_THAT(names(collect().opaque), ElementsAre("Chunk"));
    EXPECT_EQ(list.opaque.at(0).mesh->triangleCount(), 4);
    const Screenshot after = game.capture();
    int changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) changed += before.pixels[i] != after.pixels[i];
    EXPECT_LT(changed, 5);
}

// Those without a far mesh are their own far mesh, also when they come before the first that has one.
TEST_F(Render, AChunksFarMeshTakesTheNearMeshOfThoseWithoutOne) {
    root.addChild("plain").add<MeshRenderer>(square());
    MeshRenderer& detailed = root.addChild("detailed", {1, 0, 0}).add<MeshRenderer>(fineSquare(kRed));
    detailed.farMesh = square();
    detailed.farDistance = 20;
    root.addChild("fine").add<MeshRenderer>(fineSquare(kGreen));
    Node& other = sceneGraph().root().addChild("Other");
    other.addChild("fine").add<MeshRenderer>(fineSquare(kBlue));

    mergeStatic(root);
    mergeStatic(other);

    const MeshRenderer& chunk = root.require("Chunk").require<MeshRenderer>();
    EXPECT_EQ(chunk.mesh->triangleCount(), 2 + 128 + 128);
    ASSERT_TRUE(chunk.farMesh);
    EXPECT_EQ(chunk.farMesh->triangleCount(), 2 + 2 + 128);
    EXPECT_EQ(chunk.farDistance, 20);
    EXPECT_FALSE(other.require("Chunk").require<MeshRenderer>().farMesh);
}

TEST_F(Render, AFrameShowsEachThingWhereTheCameraSaysItIs) {
    const Vec3 upperRight{2, 1, 5}, left{-2, 0, 5}, back{0, -1, 5};
    add("red", upperRight, kRed);
    add("hidden behind it", upperRight * 2.0F, kGreen);
    add("blue", left, kBlue);
    add("glass", left * 0.5F, kGreen.withAlpha(0.5F), Blend::Transparent);
    add("turned away", back).node().setLocalRotation(euler(0, 180, 0));

    const Vec2 pixel = camera.toScreen(upperRight, kScreen).value();
    EXPECT_TRUE(pixel.x > kScreen.x / 2 && pixel.y < kScreen.y / 2);
    EXPECT_THAT(colorAt(upperRight), Looks(1, 0, 0));
    EXPECT_THAT(colorAt(left), Looks(0, 0.5, 0.5));
    EXPECT_THAT(colorAt(back), Looks(0, 0, 0));

    add("in the hand", upperRight * 1.5F).node().setLayer(3);
    camera.foregroundLayers = layerBit(3);
    EXPECT_THAT(colorAt(upperRight), Looks(1, 1, 1));

    const ShaderTestLibrary library{.shaders = {"Hidden/Grayscale"}};
    camera.screenShader = library.shaders.front();
    const Vec3 grey = colorAt(left);
    EXPECT_TRUE(grey.r > 0.2F && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(Render, ALitFaceShowsItsGlowItsEmissionAndTheFog) {
    MeshData glowing = *square(kRed);
    for (Vertex& vertex : glowing.vertices) vertex.glow = 255;
    const Vec3 glows{-1, 0, 4}, emits{1, 0, 4}, fogged{0, 0, 60};
    root.addChild("glows", glows).add<MeshRenderer>(makeMesh(glowing), Material{.fogged = false});
    root.addChild("emits", emits).add<MeshRenderer>(square({0, 0, 0}), Material{.emission = kBlue, .fogged = false});
    root.addChild("fogged", fogged).setLocalScale(20).add<MeshRenderer>(square(kRed));
    setSkybox({.zenith = {0, 0, 0}, .horizon = kGreen, .fogStart = 10, .fogEnd = 30});

    EXPECT_THAT(colorAt(glows), Looks(1, 0, 0));
    EXPECT_THAT(colorAt(emits), Looks(0, 0, 1));
    EXPECT_THAT(colorAt(fogged), Looks(0, 1, 0));
}

TEST_F(Render, TheSkyRisesFromItsHorizonColourWhichFillsAllBelowTheHorizon) {
    setSkybox(Sky{.zenith = {0, 0, 1}, .horizon = {1, 0.5F, 0}});
    EXPECT_THAT(colorAt({0, -0.5F, 10}), Looks(1, 0.5, 0));
    EXPECT_THAT(colorAt({3, -2, 10}), Looks(1, 0.5, 0));
    const Vec3 high = colorAt({0, 3, 10});
    EXPECT_TRUE(high.b > 0.5F && high.r < 0.5F) << high.r << " " << high.b;
}

TEST_F(Render, WhatClearsTheViewMeltsOnlyNearTheEye) {
    camera.node().setLocalPosition({0, 2, 0});
    const Vec3 near{-1, 2.6F, 3}, far{1, 2.6F, 12};
    for (const auto& [place, color] : {std::pair{near, kRed}, {far, kGreen}}) {
        add("pole", place, color).material.clearsView = true;
    }
    PassClock clock;
    game.timePasses(&clock);

    EXPECT_THAT(colorAt(near), Looks(0, 0, 0));
    EXPECT_THAT(colorAt(far), Looks(0, 1, 0));
    // Out of its reach, the plainer shader draws alike.
    std::vector<std::string> shaders;
    for (const PassTime& detail : clock.details()) shaders.push_back(detail.name);
    EXPECT_THAT(shaders, testing::IsSupersetOf({"unlit, clears view", "unlit"}));
    game.timePasses(nullptr);
}

TEST_F(Render, ASlantedEdgeIsARampAndNotAStair) {
    // The square's top edge climbs one pixel in eight through the middle of the picture.
    add("slab", {0, 0, 5}).node().setLocalScale(40).setLocalRotation(euler(0, 0, glm::degrees(std::atan(0.125F))));
    Node& slab = game.node("slab");
    slab.setPosition(slab.position() - slab.up() * 20.0F);

    const Screenshot shot = game.capture();
    const auto whiteInColumn = [&shot](int x) {
        float pixels = 0;
        for (int y = 40; y < 50; ++y) pixels += toColor(shot.at(x, y)).g;
        return pixels;
    };
    for (int x = 70; x < 90; ++x) EXPECT_LT(std::abs(whiteInColumn(x + 1) - whiteInColumn(x)), 0.35F) << x;
    EXPECT_NEAR(whiteInColumn(88) - whiteInColumn(72), 2, 0.3F);
}

TEST_F(Render, AJointCarriesItsVerticesIntoViewAndHidesThem) {
    MeshRenderer& model = add("model", {0, 0, -30});
    model.mesh = square(kRed, 1);
    model.joints = {model.node(), model.node().addChild("Hand", {1, 0, 35})};
    EXPECT_THAT(colorAt({1, 0, 5}), Looks(1, 0, 0));

    model.joints[1]->setActive(false);
    EXPECT_THAT(colorAt({1, 0, 5}), Looks(0, 0, 0));
}

/// Its box holds only the joints that show, so a model whose shown parts are all out of view is not drawn, nor one with
/// every joint hidden.
TEST_F(Render, AJointedModelIsDrawnOnlyWhereItsShownJointsAre) {
    MeshData parts;
    parts.append(*square(kRed, 1), Mat4(1));
    parts.append(*square(kGreen, 2), Mat4(1));
    MeshRenderer& model = add("model", {0, 0, -30});
    model.mesh = makeMesh(parts);
    Node& hand = model.node().addChild("Hand", {0, 0, 35});   // Ahead of the eye,
    Node& foot = model.node().addChild("Foot", {40, 0, 30});  // and out to the side.
    model.joints = {model.node(), hand, foot};
    game.step();
    EXPECT_THAT(names(collect().opaque), ElementsAre("model"));
    EXPECT_THAT(colorAt({0, 0, 5}), Looks(1, 0, 0));

    hand.setActive(false);
    EXPECT_THAT(names(collect().opaque), IsEmpty());
    EXPECT_THAT(colorAt({0, 0, 5}), Looks(0, 0, 0));

    foot.setLocalPosition({0, 0, 35});
    EXPECT_THAT(names(collect().opaque), ElementsAre("model"));
    EXPECT_THAT(colorAt({0, 0, 5}), Looks(0, 1, 0));

    foot.setActive(false);
    EXPECT_TRUE(model.worldBounds().isEmpty());
    EXPECT_THAT(names(collect().opaque), IsEmpty());
    // Out of the scene, as while it is built and measured for how far off it is seen, the whole model counts.
    foot.setLocalPosition({40, 0, 30});
    model.node().setActive(false);
    EXPECT_EQ(model.worldBounds().size(), Vec3(41, 1, 5));
    model.node().setActive(true);
    hand.setActive(true);
    EXPECT_THAT(colorAt({0, 0, 5}), Looks(1, 0, 0));
}

/// A red square with a green one half its size laid on it after it, on the same plane, as a model lays an eye on its
/// head: built outwards, so drawn opaque it goes outside first.
MeshPtr bodyWithDetail() {
    MeshData data{.builtOutwards = true};
    for (const auto& [color, size] : {std::pair{kRed, 1.0F}, {kGreen, 0.5F}}) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            data.vertices.push_back({Vec3(corner * size / 2.0F, 0), -kForward, toRgba8(color)});
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return makeMesh(data);
}

TEST_F(Render, AModelShowsItsDetailsOnItsBodyWhicheverWayItIsDrawn) {
    MeshRenderer& opaque = add("opaque", {-0.8F, 0, 5});
    MeshRenderer& seeThrough = add("see-through", {0.8F, 0, 5}, {1, 1, 1, 0.5F}, Blend::Transparent);
    opaque.mesh = seeThrough.mesh = bodyWithDetail();

    EXPECT_THAT(colorAt({-0.8F, 0, 5}), Looks(0, 1, 0));
    EXPECT_THAT(colorAt({-0.8F, 0.4F, 5}), Looks(1, 0, 0));
    // Over the half of the body that shows through it.
    EXPECT_THAT(colorAt({0.8F, 0, 5}), Looks(0.25F, 0.5F, 0));
}

TEST_F(Render, KeptShadowsFollowTheirCasters) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    root.addChild("Sun", {}, euler(0, 45, 0)).add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    root.addChild("Wall", {0, 0, 8}).setLocalScale(20).add<MeshRenderer>(square());
    Node& caster = root.addChild("Caster", {-3, 0, 5});
    const auto isShaded = [this](float x) { return colorAt({x, 0, 8}).g < 0.5F; };

    for (const bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic);
        MeshRenderer& renderer = caster.setPosition({-3, 0, 5}).add<MeshRenderer>(square());
        renderer.isStatic = isStatic;
        EXPECT_TRUE(isShaded(0) && !isShaded(2));
        caster.setPosition({-1, 0, 5});
        EXPECT_TRUE(!isShaded(0) && isShaded(2));
        renderer.setEnabled(false);
        EXPECT_FALSE(isShaded(2));
    }
}

TEST_F(Render, KeptShadowsStayInPlaceAsTheMapFollowsTheCamera) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    root.addChild("Sun", {}, euler(0, 45, 0)).add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    root.addChild("Wall", {0, 0, 8}).setLocalScale(40).add<MeshRenderer>(square());
    Node& caster = root.addChild("Caster", {-3, 0, 5});
    caster.add<MeshRenderer>(square()).isStatic = true;
    // One that moves, above the others' shadows, goes over them in every frame: in those that move the map too.
    Node& mover = root.addChild("Mover");
    mover.add<MeshRenderer>(square());
    const auto isShaded = [this](float x, float y = 0) { return colorAt({x, y, 8}).g < 0.5F; };

    // Steps of a metre and a half move the map now and then, and by whole texels, across the sun's rays.
    for (const float x : {0.0F, 1.5F, 3.0F, 4.5F, 6.0F}) {
        SCOPED_TRACE(x);
        camera.node().setPosition({x, 0, 0});
        mover.setPosition({x + 1, 1, 5});
        EXPECT_TRUE(isShaded(x + 4, 1));
        EXPECT_TRUE(isShaded(0) && !isShaded(-1.5F) && !isShaded(1.5F));
    }
    // A caster that moves while the map does is drawn where it has gone, and not also where it was.
    camera.node().setPosition({3, 0, 0});
    caster.setPosition({-1, 0, 5});
    EXPECT_TRUE(!isShaded(0) && isShaded(2));
}

/// The circle where shadows fall, seen along the sun's rays: only what reaches into it may be shaded.
TEST(ShadowLookup, OnlyWhatReachesTheShadowedCircleMayBeShaded) {
    // A map 100 m wide round the origin under a slanting sun, placed as the shadow map places it. Across the rays the
    // shadows have faded out 43.9 m from the middle.
    const Vec3 sun = glm::normalize(Vec3(0.4F, -0.8F, 0.45F));
    const Mat4 toSun = glm::mat4_cast(glm::inverse(lookRotation(sun)));
    const Mat4 toMap = composeMatrix(Vec3(0.5F), kNoRotation, Vec3(0.5F)) *
                       glm::orthoLH_NO(-50.0F, 50.0F, -50.0F, 50.0F, -100.0F, 100.0F) * toSun;
    const Vec3 across = glm::normalize(glm::cross(sun, kUp));
    // In the sun's space, 35 m to the side and 35 m up: within the circle's square, but 49.5 m from its middle.
    const Vec3 inTheCorner = glm::inverse(toSun) * Vec4(35, 35, 0, 1);
    const auto box = [](Vec3 center, float half = 0.5F) { return Bounds{center - half, center + half}; };
    const struct {
        const char* what;
        Bounds bounds;
        float normalOffset;
        bool mayShade;
    } cases[] = {
        {"at the middle", box(Vec3(0)), 0, true},
        {"far along the rays from the middle", box(sun * 80.0F), 0, true},
        {"just inside the circle", box(across * 42.0F), 0, true},
        {"just past it", box(across * 46.0F), 0, false},
        {"just past it, but for the way along its normals", box(across * 46.0F), 2, true},
        {"beyond the circle, within its square", box(inTheCorner), 0, false},
        {"all round the circle, with every corner beyond it", Bounds{Vec3(-500, -1, -500), Vec3(500, 0, 500)}, 0, true},
        {"without bounds", Bounds{Vec3(-kInfinity), Vec3(kInfinity)}, 0, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ShadowLookup lookup{
            .toMap = toMap, .middle = Vec2(toMap * Vec4(0, 0, 0, 1)), .normalOffset = test.normalOffset};
        EXPECT_EQ(lookup.mayShade(test.bounds), test.mayShade);
    }
    // Where there is no map, there is nothing to read.
    EXPECT_FALSE(ShadowLookup{}.mayShade(box(Vec3(0))));
}

/// What lies wholly where the shadows have faded out is drawn without reading the map, and looks just the same.
TEST_F(Render, WhatLiesBeyondTheShadowsIsDrawnWithoutReadingThemAndLooksTheSame) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    root.addChild("Sun", {}, euler(0, 45, 0)).add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    // A wall far wider than the shadowed circle, with a shadow on it, and beyond the circle a square.
    root.addChild("Wall", {0, -2, 8}).setLocalScale({400, 3, 1}).add<MeshRenderer>(square());
    root.addChild("Caster", {-3, -2, 5}).add<MeshRenderer>(square());
    MeshRenderer& far = root.addChild("Far", {0, 3, 120}).setLocalScale(40).add<MeshRenderer>(square());
    std::vector<std::string> shaders;
    const Screenshot cut = captureWithShaders(shaders);
    EXPECT_THAT(shaders, testing::IsSupersetOf({"lit", "lit, unshadowed"}));
    EXPECT_LT(colorAt({0, -2, 8}).g, 0.5F);  // The shadow on the wall, which reaches far out of the circle.
    EXPECT_GT(colorAt({0, 10, 120}).g, 0.1F);

    // The same square, with a triangle of no size at the middle of the circle: its bounds reach in, and it reads.
    MeshData reaching{.vertices = far.mesh->vertices, .indices = far.mesh->indices};
    reaching.vertices.push_back(reaching.vertices.front());
    reaching.vertices.back().position = Vec3(0, -3, -104) / 40.0F;
    reaching.indices.insert(reaching.indices.end(), {4, 4, 4});
    far.mesh = makeMesh(reaching);
    shaders.clear();
    const Screenshot whole = captureWithShaders(shaders);
    EXPECT_THAT(shaders, testing::Not(testing::Contains("lit, unshadowed")));
    EXPECT_EQ(pixelsDiffering(cut, whole), 0);
}

/// A merged draw whose bounds reach round the shadowed circle, as the horizon's do round the world, while none of its
/// faces come near it, is drawn without reading the map too.
TEST_F(Render, AMergedDrawRoundTheShadowsWithNoFaceInThemIsDrawnWithoutReadingThem) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    root.addChild("Sun", {}, euler(0, 45, 0)).add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    Node& ring = root.addChild("Ring");
    ring.addChild("Ahead", {0, 3, 120}).setLocalScale(40).add<MeshRenderer>(square());
    ring.addChild("Behind", {0, 3, -120}).setLocalScale(40).add<MeshRenderer>(square());
    mergeStatic(ring, kInfinity);
    MeshRenderer& merged = ring.require("Chunk").require<MeshRenderer>();

    std::vector<std::string> shaders;
    const Screenshot cut = captureWithShaders(shaders);
    EXPECT_THAT(shaders, testing::AllOf(testing::Contains("lit, unshadowed"), testing::Not(testing::Contains("lit"))));
    EXPECT_GT(colorAt({0, 10, 120}).g, 0.1F);

    // With a triangle of no size at the middle of the circle, a piece of it reaches in, and it reads.
    MeshData reaching{.vertices = merged.mesh->vertices, .indices = merged.mesh->indices};
    reaching.vertices.push_back(reaching.vertices.front());
    reaching.vertices.back().position = {0, 0, 16};
    const auto last = static_cast<std::uint32_t>(reaching.vertices.size() - 1);
    reaching.indices.insert(reaching.indices.end(), {last, last, last});
    merged.mesh = makeMesh(reaching);
    shaders.clear();
    const Screenshot whole = captureWithShaders(shaders);
    EXPECT_THAT(shaders, testing::AllOf(testing::Contains("lit"), testing::Not(testing::Contains("lit, unshadowed"))));
    EXPECT_EQ(pixelsDiffering(cut, whole), 0);
}

TEST_F(Render, AStaticCasterThatComesIsDrawnAloneAndOneThatGoesOnlyWhereItWas) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    root.addChild("Sun", {}, euler(0, 45, 0)).add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    root.addChild("Wall", {0, 0, 8}).setLocalScale(20).add<MeshRenderer>(square()).isStatic = true;
    // Above the one that comes and goes, so that their shadows do not meet.
    for (const float x : {-6.0F, 2.0F}) root.addChild("Post", {x, 2, 5}).add<MeshRenderer>(square()).isStatic = true;
    MeshRenderer& caster = root.addChild("Caster", {-3, 0, 5}).add<MeshRenderer>(square());
    caster.isStatic = true;
    caster.setEnabled(false);
    const auto isShaded = [this](float x, float y) { return colorAt({x, y, 8}).g < 0.5F; };
    const auto postsAreShaded = [&] { return isShaded(-3, 2) && isShaded(5, 2); };
    ASSERT_TRUE(postsAreShaded() && !isShaded(0, 0));

    caster.setEnabled(true);
    EXPECT_EQ(game.draw().shadowTriangles, 2) << "only the caster";
    EXPECT_TRUE(isShaded(0, 0) && postsAreShaded());

    caster.setEnabled(false);
    EXPECT_EQ(game.draw().shadowTriangles, 2) << "only the wall, where the caster was";
    EXPECT_TRUE(!isShaded(0, 0) && postsAreShaded());
}

TEST_F(Render, TheShadowMapStaysPutAsTheCameraPansAndKeepsTheShadowsFarOut) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    // The sun shines along +Z, so that across its rays is across the picture.
    root.addChild("Sun").add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    root.addChild("Wall", {0, 0, 26}).setLocalScale(200).add<MeshRenderer>(square()).isStatic = true;
    // Far out on the side that the camera pans to, where the shadows fade and the map's edge is nearest.
    constexpr float kOut = -22;
    Node& post = root.addChild("Post");
    post.setLocalScale({2, 6, 1}).add<MeshRenderer>(square());
    const auto green = [this](float x) { return colorAt({x, 0, 26}).g; };
    // The post moves, so its shadow is drawn every frame; anything more is the wall's, as the map moves.
    const auto movesMap = [this] { return game.draw().shadowTriangles > 2; };

    int moves = 0;
    // Ten metres in all, five centimetres a frame.
    for (int frame = 0; frame <= 200; ++frame) {
        const float x = -0.05F * static_cast<float>(frame);
        camera.node().setPosition({x, 0, 0});
        post.setPosition({x + kOut, 0, 20});
        if (movesMap() && frame > 0) ++moves;
        if (frame % 10 == 0) {
            SCOPED_TRACE(frame);
            EXPECT_LT(green(x + kOut), green(x + kOut + 3) - 0.1F);
        }
    }
    // It stays put while what it shades fits within it, and then moves on ahead of the camera.
    EXPECT_GE(moves, 1);
    EXPECT_LE(moves, 2);
}

/// A moving caster whose shadow falls wholly where the shadows have faded out, as in the map's corners, is not drawn
/// into it, and the picture is the same as with it drawn.
TEST_F(Render, AMovingCasterBeyondTheShadedCircleIsNotDrawnAndLooksTheSame) {
    const Color grey{0.3F, 0.3F, 0.3F}, none{0, 0, 0};
    // The sun shines along +Z, so that across its rays is across the picture; the shadows fade out 24 m from its
    // middle, and the map reaches 27 m to each side.
    root.addChild("Sun").add<SunLight>(Lighting{{0.5F, 0.5F, 0.5F}, grey, grey, none});
    root.addChild("Wall", {0, 0, 26}).setLocalScale(100).add<MeshRenderer>(square()).isStatic = true;
    MeshRenderer& caster = root.addChild("Caster").setLocalScale(1.5F).add<MeshRenderer>(square());
    const struct {
        const char* where;
        Vec3 position;
        bool drawn;
    } cases[] = {
        {"in the map's corner, and the picture's", {23, 13, 24}, false},
        {"within the circle", {15, 8, 24}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.where);
        caster.node().setPosition(test.position);
        caster.isStatic = false;
        game.draw();
        EXPECT_EQ(game.draw().shadowTriangles, test.drawn ? 2 : 0);
        const Screenshot moving = game.capture();
        caster.isStatic = true;
        const Screenshot drawnStill = game.capture();
        EXPECT_EQ(pixelsDiffering(moving, drawnStill), 0);
    }
    // Its shadow is seen within the circle.
    EXPECT_LT(colorAt({15, 8, 26}).g, colorAt({13, 8, 26}).g - 0.1F);
}

TEST_F(Render, AStageStandsBetweenTwoLayersOfTheUi) {
    Stage& stage = add("model", {0, 0, 0}, kRed).node().add<Stage>();
    stage.eye = {0, 0, -3};
    stage.target = {0, 0, 0};
    Node& canvas = root.addChild("Canvas").add<Canvas>().node();
    addWidget(canvas, "Backdrop").node().add<Image>().color = kBlue;
    addWidget(canvas, "Model").node().add<StageView>(stage);
    addWidget(canvas, "Button", centered({80, 80})).node().add<Image>().color = kGreen;

    const Screenshot shot = game.capture();
    EXPECT_EQ(shot.at(80, 45), toRgba8(kGreen));
    EXPECT_EQ(shot.at(95, 45), toRgba8(kRed));
    EXPECT_EQ(shot.at(140, 45), toRgba8(kBlue));
}

TEST_F(Render, ALampBrightensWhatIsNearItAndFadesToNothingAtItsRange) {
    // Patterned, so that it takes the light at every pixel.
    root.addChild("Wall", {0, 0, 6})
        .setLocalScale(8)
        .add<MeshRenderer>(fineSquare({0.5F, 0.5F, 0.5F}, Pattern::Asphalt));
    const Vec3 near{0, 0, 6}, pastRange{2.9F, 0, 6};
    const Vec3 nearBefore = colorAt(near), pastRangeBefore = colorAt(pastRange);

    root.addChild("Lamp", {0, 0, 5}).add<PointLight>(Color{}, 3, 0.5F);
    const Vec3 brighter = colorAt(near) - nearBefore;
    EXPECT_GT(glm::min(brighter.r, glm::min(brighter.g, brighter.b)), 0.05F);
    EXPECT_LT(glm::max(brighter.r, glm::max(brighter.g, brighter.b)), 0.4F);
    // So a lamp can be left out of any draw that lies beyond its range.
    EXPECT_EQ(colorAt(pastRange), pastRangeBefore);
}

TEST_F(Render, ALampIsGivenOnlyToTheMergedMeshesWhoseFacesItReaches) {
    // Two walls 8 m apart, merged into one mesh whose box spans the gap between them.
    Node& room = root.addChild("Room", {1, 0.5F, 2});
    for (const float x : {1.0F, 9.0F}) {
        room.addChild("Wall", {x, 0, 6}).setLocalScale(2).add<MeshRenderer>(fineSquare(kGreen));
    }
    mergeStatic(room);
    const auto inRoom = [&](Vec3 at) { return Vec3(room.worldMatrix() * Vec4(at, 1)); };

    struct Case {
        const char* where;
        Vec3 at;
        bool reaches;
    };
    for (const float turn : {0.0F, 20.0F}) {
        room.setLocalRotation(euler(0, turn, 0));
        game.step();
        ASSERT_THAT(names(collect().opaque), ElementsAre("Chunk"));
        for (const auto& [where, at, reaching] :
             {Case{"in the gap", {5, 0, 5}, false}, Case{"just within range of a wall's edge", {3.9F, 0, 6}, true},
              Case{"in front of a wall", {9, 0, 5}, true}, Case{"out of range of the box", {5, 0, 1}, false}}) {
            SCOPED_TRACE(fmt::format("{}, turned {}", where, turn));
            EXPECT_EQ(reaches({.position = inRoom(at), .range = 2, .color = Vec3(1)}, list.opaque.at(0)), reaching);
        }
    }

    // The lamp in the gap changes nothing, but that beside a wall lights it.
    camera.node().setPosition(inRoom({5, 0, -4}));
    camera.node().setLocalRotation(room.localRotation());
    const Screenshot unlit = game.capture();
    Node& lamp = root.addChild("Lamp", inRoom({5, 0, 5}));
    lamp.add<PointLight>(Color{}, 2, 1);
    EXPECT_EQ(game.capture().pixels, unlit.pixels);
    lamp.setPosition(inRoom({9, 0, 5}));
    EXPECT_NE(game.capture().pixels, unlit.pixels);
}

TEST_F(Render, TheNearestLampsInViewShine) {
    root.addChild("Behind", {0, 0, -2}).add<PointLight>(kRed, 1.0F);
    for (int i = kMaxLamps + 2; i > 0; --i) root.addChild("Lamp", {0, 0, 5 * i}).add<PointLight>();

    ASSERT_EQ(collect().lamps.size(), kMaxLamps);
    for (const Lamp& lamp : list.lamps) EXPECT_TRUE(lamp.position.z > 0 && lamp.position.z <= 5 * kMaxLamps);
}

TEST_F(Render, ParticlesComeAtTheirRateWithoutAllocatingAndDieOut) {
    const ParticleStyle style{.rate = 20, .burst = 5, .lifetime = {1, 1}};
    auto& emitter = root.addChild("Sparks", {0, 0, 9}).add<ParticleEmitter>(style);
    const auto inFlight = [this] { return static_cast<double>(collect().quads.size()) / 4; };

    game.run(0.5F);
    EXPECT_NEAR(inFlight(), 15, 1);
    game.step(30);
    EXPECT_NEAR(inFlight(), 20, 1);
    EXPECT_EQ(game.allocationsIn(120), 0);

    emitter.stop();
    EXPECT_TRUE(emitter.isPlaying());
    game.run(1.1F);
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_THAT(collect().quads, IsEmpty());
}

}  // namespace
}  // namespace blorvik
