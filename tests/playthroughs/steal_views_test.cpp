#include <set>

#include "content/steal/layout.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "services/ads/remove_ads.h"
#include "steal/creatures/creature.h"
#include "steal/world_mode.h"
#include "support/rivals_fixture.h"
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

/// Under the opaque faces of the buttons, the ad and the cards nothing of the world is drawn, and nothing of it could
/// have been seen there: the picture is the same as when the world is drawn all over, also where the picture is drawn
/// smaller than the window and scaled up.
TEST(StealViews, UnderTheOpaqueFacesOfTheHudNothingOfTheWorldIsDrawnAndNothingCouldBeSeen) {
    Harness game;
    StealPlay play{game};
    play.start();
    game.run(0.5F);
    Renderer& renderer = game.renderer();
    for (const glm::ivec2 window : {glm::ivec2{1920, 1080}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(window.x);
        game.resize(window.x, window.y);
        game.step();
        renderer.comparison.worldUnderUi = false;
        const Screenshot covered = game.capture();
        renderer.comparison.worldUnderUi = true;
        EXPECT_TRUE(game.capture().pixels == covered.pixels);
    }

    // Without the HUD over it, the world is missing where the opaque parts were, and only there.
    renderer.comparison = {.worldUnderUi = false, .ui = false};
    const Screenshot holed = game.capture();
    renderer.comparison.worldUnderUi = true;
    const Screenshot world = game.capture();
    EXPECT_GT(shareDiffering(holed, world), 0.06F);
    for (const char* covering : {"Shop", "Jump", "AdViews/Banner"}) {
        const glm::ivec2 middle = game.pixelOf(covering);
        EXPECT_NE(holed.at(middle.x, middle.y), world.at(middle.x, middle.y)) << covering;
    }
    const glm::ivec2 player = drawingCamera()->toScreen(game.node("Player").position(), ui().windowSize()).value();
    EXPECT_EQ(holed.at(player.x, player.y), world.at(player.x, player.y));
}

/// Where `point` lies on a triangle that faces up, seen from above, if it does.
bool isOver(Vec2 point, const std::array<Vec3, 3>& corners) {
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 3];
        const float side = (to.x - from.x) * (point.y - from.z) - (to.z - from.z) * (point.x - from.x);
        if (std::abs(side) < 1e-6F) continue;
        if (sign * side < 0) return false;
        sign = side;
    }
    return true;
}

/// Paving laid on paving, and what stands on a floor: the patch on top must come first in its mesh's drawing, so
/// that the early depth test spares the shading of all that it covers. The terrace is one model, drawn in the order
/// it was built; the rest is merged.
TEST(StealViews, OfPavingLaidOnPavingTheTopIsDrawnFirst) {
    Harness game;
    StealPlay play{game};
    play.start();
    int covering = 0;
    for (const char* scenery : {"Ground", "Avenue/Pedestals", "PlayerBase/Yard", "PlayerBase/UpperStorey/Terrace"}) {
        SCOPED_TRACE(scenery);
        int shadedTwice = 0;
        for (const MeshRenderer* chunk : game.node(scenery).getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (!chunk->mesh) continue;  // One of the pieces that went into it.
            // Each face that looks up, low on the mesh, in drawing order.
            std::vector<std::array<Vec3, 3>> faces;
            const Mesh& mesh = *chunk->mesh;
            const std::vector<std::uint32_t> order = mesh.opaqueOrder();
            for (std::size_t i = 0; i + 2 < order.size(); i += 3) {
                std::array<Vec3, 3> corners{};
                for (int k = 0; k < 3; ++k) corners[k] = mesh.vertices[order[i + k]].position;
                const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
                if (std::abs(normal.y) > .99F * glm::length(normal) && corners[0].y < mesh.bounds.min.y + .5F)
                    faces.push_back(corners);
            }
            for (const auto& face : faces) {
                const Vec2 middle = Vec2(face[0].x + face[1].x + face[2].x, face[0].z + face[1].z + face[2].z) / 3.0F;
                const std::array<Vec3, 3>* first = nullptr;
                float top = -kInfinity;
                for (const auto& other : faces) {
                    if (!isOver(middle, other)) continue;
                    if (!first) first = &other;
                    top = std::max(top, other[0].y);
                }
                ASSERT_TRUE(first);
                covering += top > face[0].y;
                shadedTwice += (*first)[0].y < top - .001F;
            }
        }
        EXPECT_EQ(shadedTwice, 0);
    }
    EXPECT_GT(covering, 0);
}

/// The faces of a scenery's chunks that lie level and face up, near the ground, in the world.
std::vector<std::array<Vec3, 3>> levelFacesOf(Harness& game, const char* scenery) {
    std::vector<std::array<Vec3, 3>> faces;
    for (const MeshRenderer* chunk : game.node(scenery).getAllInChildren<MeshRenderer>()) {
        if (!chunk->mesh) continue;
        const Mesh& mesh = *chunk->mesh;
        const Mat4& world = chunk->node().worldMatrix();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Vec3, 3> corners{};
            for (int k = 0; k < 3; ++k) corners[k] = world * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1);
            const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            if (normal.y > .99F * glm::length(normal) && corners[0].y < .5F) faces.push_back(corners);
        }
    }
    return faces;
}

/// How high the highest of `faces` lies over a point, seen from above.
float topOver(const std::vector<std::array<Vec3, 3>>& faces, Vec2 point) {
    float top = -kInfinity;
    for (const auto& face : faces) {
        if (isOver(point, face)) top = std::max(top, face[0].y);
    }
    return top;
}

/// The face of `faces` that a line of sight from `eye` down to a point on the grass meets first, if any: the highest
/// whose level it crosses within the face.
const std::array<Vec3, 3>* firstSeen(const std::vector<std::array<Vec3, 3>>& faces, Vec3 eye, Vec3 onGrass) {
    const std::array<Vec3, 3>* seen = nullptr;
    for (const auto& face : faces) {
        if (seen && face[0].y <= (*seen)[0].y) continue;
        const Vec3 crossing = eye + (onGrass - eye) * ((eye.y - face[0].y) / (eye.y - onGrass.y));
        if (isOver({crossing.x, crossing.z}, face)) seen = &face;
    }
    return seen;
}

/// The avenue's tiles run from the forecourt's street to the plaza, which the ground lays over them later in the frame.
/// They stop under both rather than be shaded there for nothing, and no grass shows between, not even seen from low
/// down and far off, where a higher patch hides what lies beyond its edge for some way.
TEST(StealViews, TheAvenuesTilesStopUnderThePavingLaidOverThem) {
    Harness game;
    StealPlay play{game};
    play.start();
    const auto avenue = levelFacesOf(game, "Avenue/Pedestals");
    auto paved = levelFacesOf(game, "Ground");
    constexpr float kStep = .1F;  // Metres.
    const float halfWidth = layout::kAvenueHalfWidth + 1.8F;
    int tiled = 0, covered = 0;
    for (float z = layout::kForecourtZ - 5; z < layout::kPlaza.z; z += kStep) {
        for (float x = -halfWidth + kStep / 2; x < halfWidth; x += kStep) {
            const float tiles = topOver(avenue, {x, z});
            tiled += tiles > 0;
            covered += tiles > 0 && topOver(paved, {x, z}) > tiles;
        }
    }
    EXPECT_GT(tiled, 20000);
    EXPECT_LT(covered, tiled / 12);

    // From 2 m up and 50 m off, towards either end.
    const float near = layout::kForecourtZ, far = layout::kPlaza.z - layout::kPlazaRadius;
    std::erase_if(paved, [&](const std::array<Vec3, 3>& face) {
        const auto [low, high] = std::minmax({face[0].z, face[1].z, face[2].z});
        return high < near - 5 || low > far + 5;
    });
    paved.insert(paved.end(), avenue.begin(), avenue.end());
    int bare = 0;
    for (const Vec3 eye : {Vec3{0, 2, far - 50}, Vec3{0, 2, near + 50}}) {
        for (float z = near; z < far + 1; z += 2 * kStep) {
            for (float x = -halfWidth + kStep; x < halfWidth; x += 2 * kStep) {
                const std::array<Vec3, 3>* seen = firstSeen(paved, eye, {x, 0, z});
                bare += !seen || (*seen)[0].y < .006F;
            }
        }
    }
    EXPECT_EQ(bare, 0);
}

/// The hills stand before the mountains, and are drawn before them, so that what they hide is never shaded.
TEST(StealViews, TheHorizonIsDrawnNearestFirst) {
    Harness game;
    StealPlay play{game};
    play.start();
    const MeshRenderer& horizon = game.node("Horizon/Chunk").require<MeshRenderer>();
    const Mesh& mesh = *horizon.mesh;
    const std::size_t triangles = mesh.indices.size() / 3;
    // How far from the middle of the world the faces are, on average, from one in drawing order to another.
    const auto reach = [&](std::size_t from, std::size_t to) {
        float sum = 0;
        for (std::size_t i = 3 * from; i < 3 * to; ++i)
            sum += glm::length(flat(mesh.vertices[mesh.indices[i]].position));
        return sum / static_cast<float>(3 * (to - from));
    };
    EXPECT_LT(reach(0, triangles / 4), reach(3 * triangles / 4, triangles));
}

/// How far along a ray it meets the front of a triangle, if it does.
std::optional<float> frontHit(Vec3 from, Vec3 direction, const std::array<Vec3, 3>& corners) {
    const Vec3 along = corners[1] - corners[0], across = corners[2] - corners[0];
    if (glm::dot(glm::cross(along, across), direction) >= 0) return {};  // From behind, which is culled.
    const Vec3 p = glm::cross(direction, across);
    const float determinant = glm::dot(along, p);
    if (std::abs(determinant) < 1e-12F) return {};
    const Vec3 t = from - corners[0];
    const float u = glm::dot(t, p) / determinant;
    const Vec3 q = glm::cross(t, along);
    const float v = glm::dot(direction, q) / determinant;
    if (u < 0 || v < 0 || u + v > 1) return {};
    return glm::dot(across, q) / determinant;
}

/// Of the lines of sight from `eye` across a posed model that meet more than one of its front faces, those whose
/// first face in drawing `order` is not the nearest: there the hidden face is shaded before the near one covers it.
int shadedBeforeCovered(const MeshRenderer& model, const std::vector<std::uint32_t>& order, Vec3 eye) {
    const Mesh& mesh = *model.mesh;
    std::vector<Vec3> world;
    for (const Vertex& vertex : mesh.vertices)
        world.push_back(model.joints.at(vertex.joint)->worldMatrix() * Vec4(vertex.position, 1));
    const Bounds bounds = model.worldBounds();
    const Vec3 middle = bounds.center(), toModel = glm::normalize(middle - eye);
    const Vec3 right = glm::normalize(glm::cross(kUp, toModel)), up = glm::cross(toModel, right);
    const float reach = glm::length(bounds.size()) / 2;
    constexpr int kLines = 24;
    int shadedFirst = 0;
    for (int row = 0; row < kLines; ++row) {
        for (int column = 0; column < kLines; ++column) {
            const Vec2 at = (Vec2(column, row) + 0.5F) / float{kLines} * 2.0F - 1.0F;
            const Vec3 direction = glm::normalize(middle + (right * at.x + up * at.y) * reach - eye);
            std::optional<float> first;
            float nearest = kInfinity;
            int hits = 0;
            for (std::size_t i = 0; i + 2 < order.size(); i += 3) {
                const auto hit = frontHit(eye, direction, {world[order[i]], world[order[i + 1]], world[order[i + 2]]});
                if (!hit) continue;
                ++hits;
                if (!first) first = hit;
                nearest = std::min(nearest, *hit);
            }
            shadedFirst += hits > 1 && *first > nearest + 0.001F;
        }
    }
    return shadedFirst;
}

/// A creature is built from its body outwards: eyes on the head, horns on the brow; a stack of cash bundle on bundle.
/// Drawn opaque, its details must come first, so that the early depth test spares the shading of what they cover.
TEST(StealViews, OfACreatureTheDetailsAreDrawnBeforeTheBodyThatTheyCover) {
    Harness game;
    StealPlay play{game};
    play.start();
    game.run(0.5F);
    std::vector<const MeshRenderer*> models{&game.node("PlayerBase/Cash").require<MeshRenderer>()};
    for (const BlorvikCharacter* creature : findComponents<BlorvikCharacter>())
        models.push_back(creature->node().getInChildren<MeshRenderer>());
    int asBuilt = 0, asDrawn = 0;
    for (const MeshRenderer* model : models) {
        // Seen from in front of it and a little above, as the player sees one.
        const Vec3 middle = model->worldBounds().center();
        const Vec3 eye = middle + glm::normalize(flat(mainCamera()->node().position() - middle)) * 3.0F + kUp * 1.5F;
        asBuilt += shadedBeforeCovered(*model, model->mesh->indices, eye);
        asDrawn += shadedBeforeCovered(*model, model->mesh->opaqueOrder(), eye);
    }
    EXPECT_GT(asBuilt, 100);
    EXPECT_LT(asDrawn, asBuilt * 3 / 4);
}

/// Where a text lies in the window, in pixels from the top left: of each line the box that it wraps into.
std::optional<Area> pixelsOf(const Label3D& label) {
    const Node& node = label.node();
    const Vec3 size = node.worldScale();
    Area seen{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 local = corner * label.bounds / 2.0F;
        const Vec3 point = node.position() + node.right() * local.x * size.x + node.up() * local.y * size.y;
        const std::optional<Vec2> pixel = drawingCamera()->toScreen(point, ui().windowSize());
        if (!pixel) return std::nullopt;
        seen = {glm::min(seen.min, *pixel), glm::max(seen.max, *pixel)};
    }
    return seen;
}

bool overlap(const Area& one, const Area& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

class InTheWay : public testing::Test {
protected:
    Harness game;
    StealPlay play{game};
};

class PadSigns : public testing::TestWithParam<glm::ivec2> {
protected:
    /// The titles of the signs that show, after checking that none lies under a button of the HUD.
    void lookAround() {
        game.draw();
        std::vector<Area> buttons;
        for (const char* corner : {"Shop", "Bag", "Settings", "BackToHome", "DoubleReward"}) {
            const Vec2 middle = game.pixelOf(corner);
            const Vec2 half = Vec2{game.node(corner).require<Widget>().size} / 2.0F * ui().pixelsPerUnit();
            buttons.push_back({middle - half, middle + half});
        }
        for (const Label3D* label : Label3D::all()) {
            // A billboard shrinks away rather than show where it cannot be read.
            if (label->facesCamera || label->node().worldScale().y < .4F) continue;
            const std::optional<Area> text = pixelsOf(*label);
            if (!text || text->max.x < 0 || text->min.x > ui().windowSize().x) continue;
            for (const Area& button : buttons) {
                EXPECT_FALSE(overlap(*text, button)) << label->text() << " at x " << play.player().position().x;
            }
            seen.insert(label->text());
        }
    }

    Harness game;
    StealPlay play{game};
    std::set<std::string> seen;
};

TEST_P(PadSigns, EachPadOnTheStreetCanBeReadAndNoneLiesUnderTheHud) {
    kRemoveAds.set(1);
    game.resize(GetParam().x, GetParam().y);
    play.start();
    const auto walkLooking = [&](Vec3 to) {
        EXPECT_TRUE(play.walkUntil([&] { return to; },
                                   [&] {
                                       lookAround();
                                       return glm::distance(play.player().position(), to) < .7F;
                                   }));
    };
    walkLooking(layout::kPlayerBase.gate.at);
    // Along the street, turning to each pad in turn and walking up to it.
    for (const layout::Spot& pad :
         {layout::kGoldenBasePad, layout::kSpeedShop, layout::kSpinnerPad, layout::kGalaxyPad}) {
        const Vec3 street{pad.at.x * .7F, 0, layout::kForecourtZ};
        walkLooking(street);
        play.turnCameraTo(yawOf(pad.at - street));
        walkLooking(pad.at + kForward * 4.0F);
    }
    for (const char* title : {"GOLDEN BASE", "SPEED SHOP", "LUCKY WHEEL", "GALAXY WORLD"}) {
        EXPECT_TRUE(seen.contains(title)) << title << " was never shown";
    }
}

// 4:3, 16:9 and 21:9, small to draw quickly.
INSTANTIATE_TEST_SUITE_P(Shapes, PadSigns,
                         testing::Values(glm::ivec2{320, 240}, glm::ivec2{384, 216}, glm::ivec2{504, 216}));

/// The player as he is drawn, in window pixels from the top left.
Area pixelsOfPlayer(Node& player) {
    Bounds bounds;
    for (const MeshRenderer* model : player.getAllInChildren<MeshRenderer>()) {
        bounds.add(model->worldBounds().min);
        bounds.add(model->worldBounds().max);
    }
    Area seen{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec2 pixel = drawingCamera()->toScreen(point, ui().windowSize()).value();
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    return seen;
}

class CrowdedLabels : public RivalsFixture {
protected:
    /// Draws a frame, and checks what it drew.
    void look() {
        game.draw();
        const Area player = pixelsOfPlayer(play.player());
        std::vector<const Label3D*> drawn;
        for (const Label3D* label : Label3D::all()) {
            if (!label->facesCamera || !label->drawnArea) continue;
            EXPECT_FALSE(overlap(*label->drawnArea, player)) << label->text() << " covers the player";
            for (const Label3D* other : drawn) {
                if (other->node().parent() == label->node().parent()) continue;
                EXPECT_FALSE(overlap(*label->drawnArea, *other->drawnArea)) << label->text() << " / " << other->text();
            }
            drawn.push_back(label);
            alarmed |= label->text() == "!";
            priced |= label->text().starts_with("Price");
        }
    }

    bool alarmed = false;
    bool priced = false;
};

TEST_F(CrowdedLabels, NearThePedestalsNoLabelCoversAnotherOrThePlayerAndTheNearestTellsItsPrice) {
    game.resize(640, 360);
    play.start();
    // A rival who gives chase along the avenue, among the creatures on offer.
    release(0, layout::kAvenueStart + Vec3{-6, 0, 6});
    for (const Vec3 to : {layout::kAvenueStart + kForward * 2.0F, layout::kAvenueStart + Vec3{2, 0, 6},
                          layout::kAvenueStart + Vec3{-2.5F, 0, 10}, layout::kAvenueStart + Vec3{2.5F, 0, 14}}) {
        int frames = 0;
        (void)play.walkUntil([&] { return to; },
                             [&] {
                                 if (++frames % 6 == 0) look();
                                 return glm::distance(play.player().position(), to) < .7F;
                             });
    }
    EXPECT_TRUE(alarmed);
    EXPECT_TRUE(priced);
}

/// The share of the player's box on the screen in which he can be seen: where the picture changes without him.
float shareOfPlayerInSight(Harness& game, Node& player) {
    const Screenshot with = game.capture();
    const Area box = pixelsOfPlayer(player);
    std::vector<Ref<MeshRenderer>> models;
    for (MeshRenderer* model : player.getAllInChildren<MeshRenderer>()) {
        model->setEnabled(false);
        models.emplace_back(*model);
    }
    const Screenshot without = game.capture();
    for (const Ref<MeshRenderer>& model : models) model->setEnabled(true);
    int inBox = 0, seen = 0;
    for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(with.size.y, static_cast<int>(box.max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(with.size.x, static_cast<int>(box.max.x));
             ++x) {
            const Rgba8 a = with.at(x, y), b = without.at(x, y);
            ++inBox;
            seen += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
        }
    }
    return inBox ? static_cast<float>(seen) / static_cast<float>(inBox) : 0;
}

TEST_F(InTheWay, APlayerBehindACreatureOnItsPedestalStaysInSight) {
    game.resize(640, 360);
    play.start();
    // Round a pedestal of the avenue, with the camera looking past its creature at him.
    const Vec3 pedestal{layout::kAvenueHalfWidth, 0, layout::kAvenueStart.z + layout::kAvenueRowSpacing};
    for (const float yaw : {0.0F, 90.0F, 180.0F, -90.0F}) {
        SCOPED_TRACE(yaw);
        ASSERT_TRUE(play.walkTo(pedestal + euler(0, yaw, 0) * kForward * 1.6F, .6F));
        play.turnCameraTo(yaw);
        game.run(.5F);
        // Wholly in sight he takes about two fifths of his box, and hidden by the creature a sixth.
        EXPECT_GT(shareOfPlayerInSight(game, play.player()), .25F);
    }
}

/// The card that teaches a new player the game stays up for the first minute: at every shape it leaves his body and
/// head in view.
TEST_F(InTheWay, TheHowToPlayCardLeavesThePlayerInViewAtEveryShape) {
    play.start();
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.5F);
        ASSERT_TRUE(game.node("HowToPlay").isActiveInHierarchy());
        const Vec2 middle = game.pixelOf("HowToPlay");
        const Vec2 half = Vec2{game.node("HowToPlay").require<Widget>().size} / 2.0F * ui().pixelsPerUnit();
        const Area card{middle - half, middle + half};
        for (const float above : {0.4F, 0.9F, 1.4F}) {
            const std::optional<Vec2> at =
                drawingCamera()->toScreen(play.player().position() + kUp * above, ui().windowSize());
            ASSERT_TRUE(at);
            EXPECT_FALSE(card.contains(*at)) << above << " above his feet, at " << at->x << ", " << at->y;
        }
    }
}

}  // namespace
}  // namespace blorvik
