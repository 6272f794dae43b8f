#include "content/house/shell.h"

#include <span>
#include <vector>

#include "content/models/kit/scenery.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace blorvik::house {

using namespace palette;

namespace {

constexpr int kFlightSteps = 17;

constexpr Paint kTrim = glowing(rgb(0xfff6e6), .3);  // Plain white would turn grey in the shade.
constexpr float kSill = 1.1F;
constexpr float kWindowTop = 2.5F;
constexpr float kDado = 0.95F;

struct Decor {
    Paint floor;
    Paint wainscot;
    Paint wallpaper;
};

constexpr Paint paper(std::uint32_t hex, Pattern pattern = Pattern::None) {
    return patterned(rgb(hex), pattern);
}

constexpr std::array<Decor, RoomCount> kDecor{{
    {paper(0xd99a5c, Pattern::Planks), paper(0x3fae9c, Pattern::Stripes), paper(0xfff0c4, Pattern::Diamonds)},
    {paper(0xffe9cf, Pattern::Checker), paper(0x8fe0cd, Pattern::Tiles), paper(0xffe6a6, Pattern::Dots)},
    {paper(0xe0a868, Pattern::Planks), paper(0x86d4e8, Pattern::Stripes), paper(0xffdcb4, Pattern::Stripes)},
    {paper(0xbd7c48, Pattern::Planks), paper(0xa86a3e, Pattern::Wood), paper(0x9fd6a0, Pattern::Diamonds)},
    {paper(0x9ccdf0, Pattern::Checker), paper(0xf4fbff, Pattern::Tiles), paper(0xbfe8ff, Pattern::Dots)},
    {paper(0xb9b2ae, Pattern::Tiles), paper(0xcf7f5e, Pattern::Bricks), paper(0xe8cfa8, Pattern::Bricks)},
    {paper(0xe6b274, Pattern::Planks), paper(0x4a8fe8, Pattern::Stripes), paper(0xb5e4ff, Pattern::Dots)},
    {paper(0xd9b8e0, Pattern::Carpet), paper(0xfff3e6, Pattern::Stripes), paper(0xffc4cf, Pattern::Diamonds)},
    {paper(0xe0a868, Pattern::Planks), paper(0x86d4e8, Pattern::Stripes), paper(0xffdcb4, Pattern::Stripes)},
    {paper(0xa4ecd0, Pattern::Studs), paper(0xb08cf5, Pattern::Stripes), paper(0xffe2b8, Pattern::Dots)},
}};

struct Window {
    Place middle;  ///< At floor level, facing indoors.
    Color curtains;
    float width = 1.6F;
};

constexpr Window kWindows[]{
    {facing(kNorth, {3.5, 0, 0}), kCoral, 2.2},
    {facing(kEast, {0, 0, 1.5}), kCoral, 1.1},
    {facing(kEast, {0, 0, 5.5}), kCoral, 1.1},
    {facing(kEast, {0, 0, 10}), kRed, 2.2},
    {facing(kSouth, {3.2, 0, 14}), kRed, .7},
    {facing(kNorth, {8.3, 0, 0}), kTeal, 1},
    {facing(kNorth, {12.7, 0, 0}), kTeal, 1},
    {facing(kSouth, {10.5, 0, 14}), kTeal, 2.2},
    {facing(kNorth, {16.5, 0, 0}), kGold},
    {facing(kNorth, {20, 0, 0}), kGold},
    {facing(kSouth, {15.1, 0, 14}), kBlue, .9},
    {facing(kSouth, {20.4, 0, 14}), kSand, .9},
    {facing(kNorth, {3.5, kUpstairs, 0}), kOrange, 2.2},
    {facing(kEast, {0, kUpstairs, 2.8}), kOrange},
    {facing(kSouth, {3.5, kUpstairs, 14}), kPurple, 2.2},
    {facing(kNorth, {10.5, kUpstairs, 0}), kTeal, 2.2},
    {facing(kSouth, {10, kUpstairs, 14}), kTeal, 2.2},
    {facing(kNorth, {16.5, kUpstairs, 0}), kPink},
    {facing(kNorth, {20, kUpstairs, 0}), kPink},
    {facing(kWest, {22, kUpstairs, 9.8}), kPink},
    {facing(kSouth, {15.6, kUpstairs, 14}), kPink, 1.2},
    {facing(kSouth, {20.4, kUpstairs, 14}), kPink, 1.2},
};

/// One storey of one side of a wall. It runs along its place's +X and shows its face to +Z.
struct Wall {
    Place start;
    float length;
};

/// A hole in a wall, in metres along it and above its floor.
struct Opening {
    float from, to, bottom, top;
};

/// A level strip of a wall: skirting, wallpaper, cornice.
struct Band {
    float bottom, top, depth;
    Paint paint;
};

std::array<Wall, 4> wallsInside(const Area& area, float floor) {
    const Vec2 size = area.size();
    return {{{facing(kNorth, {area.west, floor, area.south}), size.x},
             {facing(kEast, {area.west, floor, area.north}), size.y},
             {facing(kSouth, {area.east, floor, area.north}), size.x},
             {facing(kWest, {area.east, floor, area.south}), size.y}}};
}

/// The same wall from behind, long enough to close the outer corners.
Wall backOf(const Wall& wall) {
    const Vec3 end = wall.start.at + euler(wall.start.turn) * kRight * (wall.length + kHalfWall);
    return {facing(wall.start.turn.y + 180, end), wall.length + 2 * kHalfWall};
}

/// In order along the wall.
std::vector<Opening> openingsIn(const Wall& wall, bool withWindows) {
    const Mat4 toWall = glm::inverse(wall.start.matrix());
    std::vector<Opening> openings;
    const auto consider = [&](Vec3 middle, float width, float bottom, float top) {
        const Vec3 at = toWall * Vec4(middle, 1);
        if (std::abs(at.y) + std::abs(at.z) < 0.01F && at.x > 0 && at.x < wall.length)
            openings.push_back({at.x - width / 2, at.x + width / 2, bottom, top});
    };
    for (const Doorway& door : kDoorways) consider(door.middle.at, door.width, -1, kDoorHeight);
    if (withWindows) {
        for (const Window& window : kWindows) consider(window.middle.at, window.width, kSill, kWindowTop);
    }
    std::ranges::sort(openings, {}, &Opening::from);
    return openings;
}

/// Calls `piece(size, middle, faces)` for each box that the openings leave of a band. `faces` are those of a piece
/// that runs the band's full height: a piece under or over an opening keeps its face there.
void cutBand(const Band& band, float length, std::span<const Opening> openings, BoxFaces faces, const auto& piece) {
    const auto span = [&](float from, float to, float bottom, float top) {
        BoxFaces kept = faces;
        kept.bottom |= bottom > band.bottom;
        kept.top |= top < band.top;
        kept.left |= from > 0;
        kept.right |= to < length;
        if (top > bottom)
            piece(Vec3{to - from, top - bottom, band.depth}, Vec3{from + to, bottom + top, band.depth} / 2.0F, kept);
    };
    float done = 0;
    for (const Opening& opening : openings) {
        if (opening.top <= band.bottom || opening.bottom >= band.top) continue;
        span(done, opening.from, band.bottom, band.top);
        span(opening.from, opening.to, band.bottom, opening.bottom);
        span(opening.from, opening.to, opening.top, band.top);
        done = opening.to;
    }
    span(done, length, band.bottom, band.top);
}

/// A room's lining meets the next wall's in its corners, where its ends stand hidden in that one. The outside of the
/// house turns its corners in the open.
enum class Corners { Inside, Outside };

/// Builds the bands from the bottom up. Their backs stand in the wall, and a top or bottom that lies against a band at
/// least as deep is hidden in it, so those are left out.
void addWall(Model& m, const Wall& wall, std::span<const Band> bands, Corners corners) {
    const std::vector<Opening> openings = openingsIn(wall, true);
    const bool hiddenEnds = corners == Corners::Inside;
    m.group(wall.start, [&] {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Band& band = bands[i];
            const BoxFaces faces{
                .left = !hiddenEnds,
                .right = !hiddenEnds,
                .bottom = i == 0 || bands[i - 1].depth < band.depth,
                .top = i + 1 == bands.size() || bands[i + 1].depth < band.depth,
                .back = false,
            };
            cutBand(band, wall.length, openings, faces,
                    [&](Vec3 size, Vec3 at, const BoxFaces& kept) { m.box(size, kept, band.paint, {.at = at}); });
        }
        // Windows are as solid as the wall round them.
        cutBand({0, bands.back().top, kHalfWall, {}}, wall.length, openingsIn(wall, false), {},
                [&](Vec3 size, Vec3 at, const BoxFaces&) { m.solid(size, {.at = at}); });
    });
}

enum class Slab { Floor, Ceiling };

/// A floor shows only its top, and a ceiling only its underside: their edges lie in the walls, and their other sides
/// against the next storey or the roof. Round the stairwell, the edges that face the well are seen too.
void addSlab(Model& m, const Area& area, bool withStairwell, float bottom, float top, const Paint& paint, Slab slab) {
    const BoxFaces shown{.left = false,
                         .right = false,
                         .bottom = slab == Slab::Ceiling,
                         .top = slab == Slab::Floor,
                         .back = false,
                         .front = false};
    const auto piece = [&](const Area& part, BoxFaces faces) {
        const Vec3 size{part.size().x, top - bottom, part.size().y};
        const Place place{.at = part.center((bottom + top) / 2)};
        m.box(size, faces, paint, place);
        m.solid(size, place);
    };
    if (!withStairwell) return piece(area, shown);
    BoxFaces south = shown, west = shown, north = shown;
    south.front = west.right = north.back = true;
    piece({area.west, area.south, area.east, kStairwell.south}, south);
    piece({area.west, kStairwell.south, kStairwell.west, kStairwell.north}, west);
    piece({area.west, kStairwell.north, area.east, area.north}, north);
}

/// Lines an opening's sides and top, and stands a little into it so that no face lies in the wall's own.
void addCasing(Model& m, float width, float bottom, float top) {
    constexpr float kDepth = 2 * kHalfWall + .12F;
    m.mirrored([&] { m.box({.14, top - bottom, kDepth}, kTrim, {.at = {width / 2 + .055, (bottom + top) / 2, 0}}); });
    m.box({width + .34, .17, kDepth + .04}, kTrim, {.at = {0, top + .07, 0}});
}

void addWindow(Model& m, const Window& window) {
    const float half = window.width / 2;
    addCasing(m, window.width, kSill, kWindowTop);
    m.box({window.width + .36, .08, .46}, kTrim, {.at = {0, kSill - .025, 0}});
    m.box({.06, kWindowTop - kSill, .06}, kTrim, {.at = {0, (kSill + kWindowTop) / 2, 0}});
    m.box({window.width, .05, .05}, kTrim, {.at = {0, 2, 0}});

    const Paint cloth = patterned(fading(window.curtains.shaded(.85), window.curtains), Pattern::Stripes);
    m.box({window.width + .7, .22, .2}, window.curtains, {.at = {0, 2.66, .22}});
    m.mirrored([&] {
        m.extrusion({{.3, 1.15}, {.3, 2.6}, {-.24, 2.6}, {-.14, 2.05}, {.1, 1.6}, {0, 1.15}}, .07, cloth,
                    {.at = {half, 0, .24}});
        m.box({.24, .07, .1}, kCream, {.at = {half + .2, 1.6, .24}});
        m.box({.36, 1.4, .05}, patterned(kTeal, Pattern::Planks), {.at = {half + .32, 1.8, -.15}});
    });
}

/// The roof stands on a board under the eaves, which overhangs the walls by this much all round.
constexpr float kEaves = kUpstairs + kCeiling + .1F;
constexpr float kOverhang = .7F;
constexpr float kBoard = .22F;
/// The loft, closed by the board, the tiles and the gables, which stand this far in from the ends of the board.
constexpr Area kLoft{kFootprint.west - kOverhang + .3F, kFootprint.south - kOverhang, kFootprint.east + kOverhang - .3F,
                     kFootprint.north + kOverhang};

void addRoof(Model& m) {
    constexpr float kRise = 3.8F;
    const Vec2 size = kFootprint.size() + 2 * kOverhang;
    const float half = size.y / 2;
    m.group(facing(kEast, kFootprint.center(kEaves)), [&] {
        // The board, in a grid of three by three with the house under the middle one. Over the house it lies on the
        // walls and the ceilings, and shows no underside: the driver would test it at every pixel of every ceiling
        // upstairs.
        const Vec2 walls{kFootprint.size().y, kFootprint.size().x};
        const float xs[]{-half, -walls.x / 2, walls.x / 2, half};
        const float zs[]{-size.x / 2, -walls.y / 2, walls.y / 2, size.x / 2};
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                const BoxFaces faces{
                    .left = i == 0, .right = i == 2, .bottom = i != 1 || k != 1, .back = k == 0, .front = k == 2};
                m.box({xs[i + 1] - xs[i], kBoard, zs[k + 1] - zs[k]}, faces, kTrim,
                      {.at = {(xs[i] + xs[i + 1]) / 2, kBoard / 2, (zs[k] + zs[k + 1]) / 2}});
            }
        }
        // Only the gables show of the loft: its floor lies on the board, and its slopes under the tiles.
        const float gable = kLoft.size().x / 2;
        constexpr float kPlank = .02F;
        for (const float end : {-1.0F, 1.0F})
            m.extrusion({{-half, kBoard}, {half, kBoard}, {0, kRise}}, kPlank, patterned(kCream, Pattern::Planks),
                        {.at = {0, 0, end * (gable - kPlank / 2)}});
        // The tiles, two by three: over the loft, their underside is left out with the others that it hides (see
        // `leaveOutUndersides`); at the eaves and past the gables, where it can be seen, it stays.
        const Vec2 eave{half + .2F, .1F}, ridge{0, kRise}, thick{0, .2F}, ridgeThick{0, .22F};
        const float split = (half - .2F) / eave.x;  // Where the underside is still clear of the board.
        const Vec2 inner = glm::mix(ridge, eave, split), innerTop = glm::mix(ridge + ridgeThick, eave + thick, split);
        const float length = size.x + .2F;
        const std::pair<float, float> spans[]{{-(gable + length / 2) / 2, length / 2 - gable},
                                              {0, 2 * gable},
                                              {(gable + length / 2) / 2, length / 2 - gable}};
        m.mirrored([&] {
            const Paint tiles = patterned(rgb(0xe8604c), Pattern::Shingles);
            for (const auto& [middle, depth] : spans) {
                m.extrusion({eave, eave + thick, innerTop, inner}, depth, tiles, {.at = {0, 0, middle}});
                m.extrusion({inner, innerTop, ridge + ridgeThick, ridge}, depth, tiles, {.at = {0, 0, middle}});
            }
        });
        // Its foot stands in the loft.
        m.box({1.1, 3, 1.4}, {.bottom = false}, patterned(rgb(0xcf7f5e), Pattern::Bricks), {.at = {2.5, 3.4, -6}});
    });
}

/// The same triangles but those that look down in the loft, which its board hides from below. The driver would test
/// each of them at every pixel of the ceilings upstairs.
MeshPtr withoutUndersides(const Mesh& mesh, const Mat4& toWorld) {
    constexpr float kOnTheBoard = kEaves + kBoard, kMargin = 1e-3F;
    MeshData kept = mesh;
    kept.indices.clear();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        bool inTheLoft = true;
        for (std::size_t k = 0; k < 3; ++k) {
            corners[k] = toWorld * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1);
            inTheLoft &= corners[k].y > kOnTheBoard && corners[k].x > kLoft.west - kMargin &&
                         corners[k].x < kLoft.east + kMargin && corners[k].z > kLoft.south - kMargin &&
                         corners[k].z < kLoft.north + kMargin;
        }
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (inTheLoft && normal.y < -.5F * glm::length(normal)) continue;
        kept.indices.insert(kept.indices.end(), mesh.indices.begin() + i, mesh.indices.begin() + i + 3);
    }
    return makeMesh(std::move(kept));
}

void leaveOutUndersides(Node& node) {
    for (MeshRenderer* renderer : node.getAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Mat4 toWorld = renderer->node().worldMatrix();
        renderer->mesh = withoutUndersides(*renderer->mesh, toWorld);
        if (renderer->farMesh) renderer->farMesh = withoutUndersides(*renderer->farMesh, toWorld);
    }
}

/// A handrail on balusters, with a post at its start. The points are on the floor or on the stairs' nosings.
void addRail(Model& m, Vec3 from, Vec3 to) {
    constexpr Vec3 kHand{0, .95, 0};
    const float length = glm::distance(from, to);
    const int balusters = static_cast<int>(length / .28F);
    for (int i = 1; i < balusters; ++i)
        m.box({.055, 1.1, .055}, kTrim, {.at = blend(from, to, static_cast<float>(i) / balusters) + Vec3{0, .39, 0}});
    const Vec3 turn = eulerAnglesOf(lookRotation(to - from));
    m.box({.12, .08, length}, glossy(kBrown), {.at = (from + to) / 2.0F + kHand, .turn = turn});
    m.solid({.1, .9, length}, {.at = (from + to) / 2.0F + kHand * .55F, .turn = turn});
}

/// A post that starts or turns a banister. Its knob stays below the eye, so that a player who walks up to it looks over
/// it rather than into it, and its unseen side is an octagon, which a player who brushes it slides round.
void addNewel(Model& m, Vec3 at) {
    constexpr float kKnob = .09F;
    constexpr float kTop = kNewelHeight - 2 * kKnob + kNewelFoot;
    const Vec3 post{kNewelWidth, kTop - kNewelFoot, kNewelWidth};
    const Vec3 middle = at + Vec3{0, (kTop + kNewelFoot) / 2, 0};
    m.setSmoothness(1.5);
    m.box(post, kTrim, {.at = middle});
    m.ball(kKnob, glossy(kBrown), {.at = at + Vec3{0, kTop + kKnob * .7F, 0}});
    for (float turn : {0.0F, 45.0F}) m.solid(post, {.at = middle, .turn = {0, turn, 0}});
}

void addFlight(Model& m) {
    constexpr int kSteps = kFlightSteps;
    constexpr float kRise = kUpstairs / kSteps;
    constexpr Vec2 kSize = kStairs.size();
    constexpr float kTread = kSize.y / kSteps;
    const float x = kStairs.center().x;
    // A step stands from the floor, so all of its front but the riser is hidden in the step below it, and its back in
    // the step above: drawn from the top down, each would be shaded over the last. It is built in two, so that its
    // open side meets its riser edge to edge, and leaves out the faces that are hidden. Its east side is in the wall.
    // The flight rises to +Z, so a step's front is the back of its boxes.
    for (int i = 0; i < kSteps; ++i) {
        const float top = kRise * (i + 1);
        const float z = kStairs.south + kTread * (i + .5F);
        const bool last = i + 1 == kSteps;
        const float riser = top - kRise;  // At the tread of the step below.
        const float tread = top - .05F;   // Under the nosing.
        const Paint& paint = kDecor[Hall].wainscot;
        if (i > 0) {
            m.box({kSize.x, riser, kTread},
                  {.right = false, .bottom = false, .top = false, .back = false, .front = last}, paint,
                  {.at = {x, riser / 2, z}});
        }
        m.box({kSize.x, tread - riser, kTread}, {.right = false, .bottom = false, .top = false, .front = last}, paint,
              {.at = {x, (riser + tread) / 2, z}});
        m.box({kSize.x + .06, .05, kTread + .03}, patterned(kWood, Pattern::Wood), {.at = {x, top - .025, z - .015}});
        m.box({1.2, kRise, kTread}, {.front = last}, patterned(rgb(0xe0525c), Pattern::Carpet),
              {.at = {x - .05, top - kRise / 2 + .012, z - .04}});
        m.solid({kSize.x, top, kTread}, {.at = {x, top / 2, z}});
    }
    // Feet glide up a ramp over the nosings, so the view does not jolt.
    const Vec3 foot{x, 0, kStairs.south - kTread};
    const Vec3 slope{0, kUpstairs, kSize.y};
    m.group({.at = foot + slope / 2.0F, .turn = eulerAnglesOf(lookRotation(slope))}, [&] {
        m.solid({kSize.x, .2, glm::length(slope)}, {.at = {0, -.1, 0}});
    });

    const Vec3 railFoot = newelFeet().front();
    addRail(m, railFoot, {railFoot.x, kUpstairs + .05, kStairs.north + .06});
}

void addGallery(Model& m) {
    const auto run = [&](std::initializer_list<Vec3> posts) {
        for (const Vec3* post = posts.begin() + 1; post != posts.end(); ++post) addRail(m, post[-1], *post);
    };
    const std::vector<Vec3> posts = newelFeet();
    run({posts[1], posts[2], posts[3]});
    run({posts[4], posts[5], posts[6]});
    // Boards close the edges of the floor round the well.
    const Vec2 well = kStairwell.size();
    const float middle = kUpstairs - .13F;
    m.box({.06, .25, well.y}, kTrim, {.at = {kStairwell.west, middle, kStairwell.center().z}});
    m.box({well.x, .25, .06}, kTrim, {.at = {kStairwell.center().x, middle, kStairwell.south}});
    m.box({well.x, .25, .06}, kTrim, {.at = {kStairwell.center().x, middle, kStairwell.north}});
    // A striped edge warns of the drop.
    for (int i = 0; i < 6; ++i)
        m.box({.22, .03, .19}, i % 2 ? kCharcoal : kYellow, {.at = kRailGap + Vec3{-.1, 0, .19 * (i - 2.5)}});
}

}  // namespace

Node& addRoomShell(Node& parent, RoomId id) {
    const Room& room = kRooms[id];
    const Decor& decor = kDecor[id];
    // The hall's walls go on up through the stairwell, to just under the landing's floor.
    const float height = id == Hall ? kUpstairs - .01F : kCeiling;
    const Band bands[]{
        {-.02, .16, kHalfWall + .04, kTrim},
        {.16, kDado, kHalfWall + .01, fading(decor.wainscot.color.shaded(.86), decor.wainscot)},
        {kDado, kDado + .07, kHalfWall + .04, kTrim},
        {kDado + .07, kCeiling - .16, kHalfWall, glowing(decor.wallpaper, .25)},
        {kCeiling - .16, height, kHalfWall + .05, kTrim},
    };
    Scenery shell(parent, "Shell");
    shell.material.enclosing = true;
    shell.build([&](Model& m) {
        for (const Wall& wall : wallsInside(room.area, room.floor)) addWall(m, wall, bands, Corners::Inside);
        addSlab(m, room.area, id == Landing, room.floor - .1F, room.floor, decor.floor, Slab::Floor);
        addSlab(m, room.area, id == Hall, room.floor + kCeiling, room.floor + kCeiling + .1F, glowing(kCream, .5),
                Slab::Ceiling);
    });
    return shell.finish(kWholeRoom);
}

void addExterior(Node& parent) {
    const Band downstairs[]{
        {-.1, .7, kHalfWall + .04, patterned(rgb(0xcf7f5e), Pattern::Bricks)},
        {.7, kUpstairs - .2, kHalfWall, patterned(rgb(0xffe6a8), Pattern::Bricks)},
        {kUpstairs - .2, kUpstairs - .01, kHalfWall + .08, kTrim},
    };
    const Band upstairs[]{{-.01, kCeiling + .1, kHalfWall, patterned(rgb(0xfff0c8), Pattern::Planks)}};

    Scenery exterior(parent, "Exterior");
    exterior.material.takesLamps = false;
    exterior.build([&](Model& m) {
        for (const Wall& wall : wallsInside(kFootprint, 0)) addWall(m, backOf(wall), downstairs, Corners::Outside);
        for (const Wall& wall : wallsInside(kFootprint, kUpstairs))
            addWall(m, backOf(wall), upstairs, Corners::Outside);
        addRoof(m);
    });
    leaveOutUndersides(exterior.finish(kWholeRoom));

    // A room's windows are merged together, and each doorway's frame on its own: so each takes the lamps of the rooms
    // that it stands in, and not those of every room that a larger chunk would reach into, and each is drawn before
    // the walls that it stands out of, as what stands in a room is.
    Node& frames = parent.addChild("Frames");
    for (const Room& room : kRooms) {
        Scenery windows(frames, std::string(room.name) + " windows");
        for (const Window& window : kWindows) {
            const Vec3 indoors = window.middle.matrix() * Vec4(0, 1, .5F, 1);
            const Area& area = room.area;
            if (std::abs(indoors.y - 1 - room.floor) < .5F && indoors.x > area.west && indoors.x < area.east &&
                indoors.z > area.south && indoors.z < area.north)
                windows.build([&](Model& m) { addWindow(m, window); }, window.middle);
        }
        windows.finish(kWholeRoom);
    }
    for (const Doorway& door : kDoorways) {
        if (door.kind == DoorKind::Gate) continue;
        Scenery doorway(frames, std::string(door.name) + " frame");
        doorway.build(
            [&](Model& m) {
                addCasing(m, door.width, 0, kDoorHeight);
                m.box({door.width, .03, .34}, patterned(kBrown, Pattern::Wood));
            },
            door.middle);
        doorway.finish(kWholeRoom);
    }
}

std::vector<Bounds> windowHoles(float depth) {
    std::vector<Bounds> holes;
    for (const Window& window : kWindows) {
        const Bounds hole{{-window.width / 2, kSill, -depth}, {window.width / 2, kWindowTop, depth}};
        holes.push_back(transformed(hole, window.middle.matrix()));
    }
    return holes;
}

std::vector<Vec3> newelFeet() {
    constexpr float kHalfGap = .65F;
    const float west = kStairwell.west - .06F;
    const float south = kStairwell.south - .06F;
    const float north = kStairwell.north + .06F;
    const auto at = [](float x, float z) { return Vec3{x, kUpstairs, z}; };
    return {{kStairs.west + .06F, kUpstairs / kFlightSteps, kStairs.south + .06F},
            at(kStairwell.east - .2F, south),
            at(west, south),
            at(west, kRailGap.z - kHalfGap),
            at(west, kRailGap.z + kHalfGap),
            at(west, north),
            at(kStairs.west + .06F, north)};
}

void addStaircase(Node& parent) {
    Scenery staircase(parent, "Staircase");
    staircase.build(addFlight);
    staircase.build(addGallery);
    staircase.build([](Model& m) {
        for (Vec3 foot : newelFeet()) addNewel(m, foot);
    });
    staircase.finish(kWholeRoom);
}

}  // namespace blorvik::house
