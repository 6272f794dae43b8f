/*
 * Builds the sky as meshes round the origin, coloured at their vertices: a dome of unit radius,
 * and stars, discs and clouds painted on flat cards that touch that sphere. Skybox holds the
 * description and builds the meshes when they are first asked for; setting another sky drops them,
 * so that the next request builds them again. The scattered parts draw on one stream with a fixed
 * seed, so the same description gives the same sky each time.
 */
#include "engine/render/sky.h"

#include <cmath>

#include <glm/gtc/noise.hpp>

#include "engine/render/scatter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {
namespace {

constexpr float kTurn = 2 * kPi;

// Takes degrees and gives a unit vector: yaw 0 is +Z, yaw 90 is +X, and elevation 90 is straight
// up, +Y.
Vec3 direction(float yaw, float elevation) {
    const float flat = std::cos(glm::radians(elevation));
    return {std::sin(glm::radians(yaw)) * flat, std::sin(glm::radians(elevation)), std::cos(glm::radians(yaw)) * flat};
}

Vec2 onCircle(float turns) {
    return {std::cos(turns * kTurn), std::sin(turns * kTurn)};
}

// `height` is the y of a unit direction. The colour changes fastest near the horizon: at 0.2,
// `rise` is 1 - 0.8^3.5, about 0.54, so over half the way to the zenith's colour is already done.
// Below the horizon the clamp keeps the horizon's colour.
Vec3 gradient(const Sky& sky, float height) {
    const float rise = 1 - std::pow(1 - glm::clamp(height, 0.0F, 1.0F), 3.5F);
    return glm::mix(sky.horizon.toVec3(), sky.zenith.toVec3(), rise);
}

void addVertex(MeshData& mesh, const Vec3& position, const Vec3& color, float alpha = 1) {
    mesh.vertices.push_back({.position = position, .color = toRgba8({color.r, color.g, color.b, alpha})});
}

/// Joins the last `rows` by `columns` vertices into a sheet.
void joinGrid(MeshData& mesh, unsigned rows, unsigned columns) {
    // Counts back from the end of the mesh, so the grid must be the last thing added, row after
    // row.
    const auto first = static_cast<unsigned>(mesh.vertices.size()) - rows * columns;
    for (unsigned row = 0; row + 1 < rows; ++row) {
        for (unsigned column = 0; column + 1 < columns; ++column) {
            const unsigned a = first + row * columns + column, b = a + columns;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

/// A flat sheet held up against the sky, to paint on in units of its own radius.
class Card {
public:
    Card(MeshData& mesh, float yaw, float elevation, float radius) : mesh_(mesh), center_(direction(yaw, elevation)) {
        // The tangent turns a radius in degrees, as seen from the origin, into a length on the
        // card, which lies at distance 1. `right_` is level and does not depend on the elevation,
        // so the card keeps its axes even straight overhead.
        right_ = direction(yaw + 90, 0) * std::tan(glm::radians(radius));
        up_ = glm::cross(center_, right_);
    }

    void point(Vec2 at, const Vec3& color, float alpha = 1) {
        addVertex(mesh_, center_ + right_ * at.x + up_ * at.y, color, alpha);
    }

    /// Joins the last points into a convex shape.
    void fill(unsigned corners) {
        // A fan from the first of the points, so they must be the last added and go round the
        // outline in order.
        const auto first = static_cast<unsigned>(mesh_.vertices.size()) - corners;
        for (unsigned i = 1; i + 1 < corners; ++i) {
            mesh_.indices.insert(mesh_.indices.end(), {first, first + i, first + i + 1});
        }
    }

    void disc(Vec2 at, float radius, const Vec3& color, unsigned sides) {
        for (unsigned i = 0; i < sides; ++i) point(at + onCircle(1.0F * i / sides) * radius, color);
        fill(sides);
    }

    // `reach` is in radii of the card. The glow starts at 0.9, inside the disc's edge, so no gap
    // shows between them, and its alpha falls to 0 at the rim. With a reach of 4 the middle ring
    // lies at 2.45 and has about 0.18 of `strength`.
    void halo(float reach, const Vec3& color, float strength) {
        constexpr unsigned kRings = 5, kSides = 20;
        for (unsigned ring = 0; ring < kRings; ++ring) {
            const float out = 1.0F * ring / (kRings - 1);
            // One point more than there are sides: the last repeats the first, to close the ring.
            for (unsigned i = 0; i <= kSides; ++i) {
                point(onCircle(1.0F * i / kSides) * glm::mix(0.9F, reach, out), color,
                      strength * std::pow(1 - out, 2.5F));
            }
        }
        joinGrid(mesh_, kRings, kSides + 1);
    }

    void bandedGlobe(const Vec3& color) {
        constexpr unsigned kBands = 24;
        for (unsigned band = 0; band <= kBands; ++band) {
            // Runs up the right half of the circle, from (0, -1) over (1, 0) to (0, 1). Its mirror
            // image gives the left point, and blending between the brighter left and darker right
            // shades the globe.
            const Vec2 edge = onCircle(0.5F * band / kBands - 0.25F);
            const Vec3 stripe = color * (0.9F + 0.1F * std::sin(edge.y * 11));
            point(tilted({-edge.x, edge.y}), stripe * 1.1F);
            point(tilted(edge), stripe * 0.6F);
        }
        joinGrid(mesh_, kBands + 1, 2);
    }

    void halfRing(float fromTurns, const Vec3& color) {
        constexpr unsigned kSteps = 20;
        for (unsigned step = 0; step <= kSteps; ++step) {
            // An ellipse seen nearly edge on: its inner rim rises just 1.35 * 0.26 = 0.35 radii
            // from the middle, so the ring crosses the globe.
            const Vec2 along = onCircle(fromTurns + 0.5F * step / kSteps) * Vec2(1, 0.26F);
            point(tilted(along * 1.35F), color * 0.8F, 0.9F);
            point(tilted(along * 1.95F), color, 0.9F);
        }
        joinGrid(mesh_, kSteps + 1, 2);
    }

private:
    // Turns by about 18 degrees. Globe and ring share it, so that the stripes stay in line with
    // the ring.
    static Vec2 tilted(Vec2 at) { return {at.x * 0.95F - at.y * 0.31F, at.x * 0.31F + at.y * 0.95F}; }

    MeshData& mesh_;
    Vec3 center_;
    Vec3 right_;
    Vec3 up_;
};

MeshPtr buildDome(const Sky& sky) {
    const bool gassy = sky.nebula.toVec3() + sky.secondNebula.toVec3() != Vec3(0);
    // Colour is held at the vertices alone, so the gas needs a finer grid than a plain gradient
    // does.
    const unsigned rows = gassy ? 22 : 12, columns = gassy ? 80 : 16;
    const auto gas = [](const Vec3& at) {
        return glm::smoothstep(-0.15F, 0.8F, glm::perlin(at * 1.9F) + 0.4F * glm::perlin(at * 4.1F));
    };
    MeshData dome;
    for (unsigned row = 0; row <= rows; ++row) {
        for (unsigned column = 0; column <= columns; ++column) {
            // The power crowds the rows towards the horizon, where the gradient is steepest: of
            // 12, the first is at about 2.8 degrees instead of 7.5. The remainder gives the last
            // column exactly the first one's position, and so its colour.
            const Vec3 at = direction(360.0F * (column % columns) / columns, 90 * std::pow(1.0F * row / rows, 1.4F));
            Vec3 color = gradient(sky, at.y);
            if (gassy) {
                const Vec3 glow = sky.nebula.toVec3() * gas(at + 3.7F) + sky.secondNebula.toVec3() * gas(at - 8.2F);
                // Fades the gas out at the horizon, so that the lowest row keeps the plain horizon
                // colour that is used below it.
                color += glow * glm::smoothstep(0.0F, 0.15F, at.y);
            }
            addVertex(dome, at, color);
        }
    }
    joinGrid(dome, rows + 1, columns + 1);
    return makeMesh(std::move(dome));
}

void addStar(MeshData& mesh, Scatter& scatter) {
    const float yaw = scatter.between(0, 360);
    // From 0.03 to below 0.99, so the arcsine further down is always defined.
    const float height = 0.03F + 0.96F * std::pow(scatter.next(), 1.4F);
    // The fifth power makes bright stars rare: a rank of 0.6 takes a draw above about 0.9, so
    // roughly one star in ten gets the crossed shape.
    const float rank = std::pow(scatter.next(), 5.0F);
    const Vec3 color = glm::mix(Vec3(0.72F, 0.85F, 1), Vec3(1, 0.95F, 0.72F), scatter.next());
    const float alpha = std::min(0.55F + rank, 1.0F) * glm::smoothstep(0.0F, 0.14F, height);
    Card card(mesh, yaw, glm::degrees(std::asin(height)), 0.12F + 0.12F * rank);
    const auto diamond = [&](Vec2 size) {
        for (int corner = 0; corner < 4; ++corner) card.point(onCircle(corner / 4.0F) * size, color, alpha);
        card.fill(4);
    };
    if (rank < 0.6F) return diamond({1, 1});
    diamond({3, 0.7F});
    diamond({0.7F, 3});
}

void addDisc(MeshData& mesh, const SkyDisc& disc) {
    Card card(mesh, disc.yaw, disc.elevation, disc.radius);
    const Vec3 color = disc.color.toVec3();
    if (disc.halo > 0) card.halo(4, color, disc.halo);
    if (disc.ringed) {
        const Vec3 ring = glm::mix(color, Vec3(1), 0.55F);
        // The order is the layering: the upper half of the ring goes behind the globe, the lower
        // half in front.
        card.halfRing(0, ring);
        card.bandedGlobe(color);
        card.halfRing(0.5F, ring);
    } else {
        card.disc({0, 0}, 1, color, 40);
    }
    if (!disc.craters) return;
    // In radii of the disc: x and y place the crater and z is its own radius. All four lie wholly
    // inside the edge.
    for (const Vec3& crater : {Vec3(-0.38F, 0.35F, 0.24F), Vec3(0.42F, -0.1F, 0.18F), Vec3(-0.12F, -0.52F, 0.14F),
                               Vec3(0.28F, 0.58F, 0.1F)}) {
        card.disc(Vec2(crater), crater.z, color * Vec3(0.84F, 0.85F, 0.9F), 16);
    }
}

/// A row of puffs cut flat at the bottom. Colour depends on height alone, so the puffs join without seams.
void addCloud(MeshData& mesh, const Sky& sky, float yaw, float elevation, Scatter& scatter) {
    constexpr unsigned kSides = 20;
    Card card(mesh, yaw, elevation, scatter.between(1.6F, 2.4F) + elevation * 0.1F);
    const Vec3 behind = gradient(sky, direction(yaw, elevation).y);
    // Low clouds take on more of the sky behind them, as if through haze: at 3 degrees the share
    // of cloud colour is 0.84, and from 7 degrees up it is whole.
    const Vec3 top = glm::mix(behind, sky.cloudColor.toVec3(), glm::min(0.72F + elevation * 0.04F, 1.0F));
    const Vec3 underside = glm::mix(top, behind, 0.3F);
    // Gives 4 to 6, so the division by `puffs - 1` below cannot be by zero.
    const int puffs = 4 + static_cast<int>(scatter.next() * 3);
    for (int puff = 0; puff < puffs; ++puff) {
        const float along = 2.0F * puff / (puffs - 1) - 1;
        const float radius = (1 - 0.55F * along * along) * scatter.between(0.75F, 1.1F);
        const Vec2 center(along * puffs * 0.34F, radius * 0.55F);
        for (unsigned i = 0; i < kSides; ++i) {
            Vec2 at = center + onCircle(1.0F * i / kSides) * radius;
            // Points below the base move straight up onto it, which leaves the outline convex, as
            // fill() needs.
            at.y = std::max(at.y, 0.0F);
            card.point(at, glm::mix(underside, top, at.y / 1.2F));
        }
        card.fill(kSides);
    }
}

SkyMeshes buildSkyMeshes(const Sky& sky) {
    // Stars draw from it before the clouds do, so another number of stars also changes the clouds.
    // The discs take nothing from it.
    Scatter scatter(7);
    MeshData bodies;
    for (int i = 0; i < sky.stars; ++i) addStar(bodies, scatter);
    for (const SkyDisc& disc : sky.discs) addDisc(bodies, disc);

    MeshData clouds;
    for (int i = 0; i < sky.clouds; ++i) {
        // Low ones first, as they are the farthest; the golden angle spreads them evenly round the horizon.
        const float elevation = 3 + 32 * std::pow(1.0F * i / sky.clouds, 1.8F);
        addCloud(clouds, sky, 137.5F * i + scatter.between(-8, 8), elevation, scatter);
    }
    // As the dome's vertices hold it, so that the two meet without a seam.
    const Color belowHorizon = toColor(toRgba8(sky.horizon.withAlpha(1)));
    return {belowHorizon, buildDome(sky), makeMesh(std::move(bodies)), sky.ornament, makeMesh(std::move(clouds))};
}

}  // namespace

void Skybox::setSky(Sky sky) {
    sky_ = std::move(sky);
    meshes_ = {};
}

const SkyMeshes& Skybox::meshes() const {
    // The dome stands for the whole set, since all the meshes are built together.
    if (!meshes_.dome) meshes_ = buildSkyMeshes(sky_);
    return meshes_;
}

Skybox* currentSkybox() {
    // The last on the list wins where there are several.
    return Skybox::all().empty() ? nullptr : Skybox::all().back();
}

void setSkybox(const Sky& sky) {
    // While a scene is being activated, its skybox may not be on the list yet.
    Skybox* skybox = currentSkybox() ? currentSkybox() : findComponent<Skybox>();
    if (!skybox) throw SceneError("the scene has no Skybox");
    skybox->setSky(sky);
}

}  // namespace blorvik
