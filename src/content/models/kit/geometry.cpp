/*
 * Builds triangle meshes from outlines, profiles and paths, and lays flat marks on other meshes.
 * Sides and round shapes are made by adding rings of equal size one after another and connecting
 * them with joinRings; caps and middle vertices must come after that, since it takes whatever the
 * mesh holds for rings. Triangles run counter-clockwise seen from the front. Patches and ribbons
 * leave their normals at zero, and averageNormals fills them in when cushion or drape uses the
 * mesh.
 */
#include "content/models/kit/geometry.h"

#include <array>
#include <numeric>
#include <optional>
#include <utility>

namespace blorvik::geometry {
namespace {

using Index = std::uint32_t;

constexpr float kMarkLift = 0.004F;  ///< Metres between a mark and what it lies on.

// Twice the signed area between the two: above 0 if b lies counter-clockwise from a.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Index addVertex(MeshData& mesh, Vec3 position, Vec3 normal = Vec3{0}) {
    mesh.vertices.push_back({.position = position, .normal = normal});
    return static_cast<Index>(mesh.vertices.size() - 1);
}

// Its length is twice the triangle's area.
Vec3 areaNormal(const MeshData& mesh, Index a, Index b, Index c) {
    const Vec3 corner = mesh.vertices[a].position;
    return glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
}

/// Leaves out the slivers that rings make where they close to a point.
void addTriangle(MeshData& mesh, Index a, Index b, Index c) {
    // A right-angled triangle with short sides of 1 mm gives 1e-12 and stays; with 0.5 mm it gives
    // about 6e-14 and goes. What stays has a direction, so averageNormals can normalize it.
    if (lengthSquared(areaNormal(mesh, a, b, c)) > 1e-13F) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void addQuad(MeshData& mesh, Index a, Index b, Index c, Index d) {
    addTriangle(mesh, a, b, c);
    addTriangle(mesh, a, c, d);
}

/// Joins all the vertices, taken as closed rings of `size`, each ring to the next.
void joinRings(MeshData& mesh, Index size) {
    // Stops before the last ring: 12 vertices in rings of 4 give two bands.
    for (Index ring = 0; ring + size < mesh.vertices.size(); ring += size) {
        for (Index i = 0; i < size; ++i) {
            const Index next = (i + 1) % size;
            addQuad(mesh, ring + i, ring + next, ring + size + next, ring + size + i);
        }
    }
}

// Adds to the normals already there, so they must start at zero. A triangle counts the same
// whatever its size, and a vertex that no triangle uses stays at zero.
void averageNormals(MeshData& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 normal = glm::normalize(areaNormal(mesh, mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]));
        for (std::size_t corner = i; corner < i + 3; ++corner) mesh.vertices[mesh.indices[corner]].normal += normal;
    }
    for (Vertex& vertex : mesh.vertices) vertex.normal = unitOrZero(vertex.normal);
}

/// Puts the corners in the order that makes the outline face +Z.
void faceForward(Outline& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

/// To the right of the way from one point to another.
Vec2 sideNormal(Vec2 from, Vec2 to) {
    // Points outwards on a counter-clockwise outline: the way up, (0, 1), gives (1, 0). The two
    // points must differ, or there is no length to divide by.
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

struct Corner {
    Vec2 point;
    Vec2 normal;
};

/// Adds a bend of a line once if it is smooth, and twice if it is a crease.
void addBend(std::vector<Corner>& corners, Vec2 before, Vec2 point, Vec2 after, float creaseAngle) {
    const Vec2 in = sideNormal(before, point);
    const Vec2 out = sideNormal(point, after);
    // Compares cosines. With a crease angle of 50 the limit is 0.64: the 90 degree bend of a
    // square gives 0 and so two corners, while the 20 degrees of an 18-sided oval give 0.94 and
    // one.
    if (glm::dot(in, out) >= onCircle(creaseAngle).x)
        corners.push_back({point, glm::normalize(in + out)});
    else
        corners.insert(corners.end(), {{point, in}, {point, out}});
}

/// How much each corner of a triangle counts at `point`; one is negative outside it.
Vec3 weightsAt(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // Signed areas of the part triangles over that of the whole, so they add up to 1 whichever way
    // it winds. The triangle must not be flat.
    return Vec3{cross(b - point, c - point), cross(c - point, a - point), cross(a - point, b - point)} /
           cross(b - a, c - a);
}

bool isInside(Vec3 weights) {
    // The margin keeps a point on the edge shared by two triangles from falling between them
    // through rounding.
    return std::min({weights.x, weights.y, weights.z}) >= -1e-4F;
}

/// Fills an outline by cutting off one free corner after another, the one with the shortest cut first. A software
/// rasterizer shades the blocks of pixels along an edge inside a face once for each side, so long edges across a face
/// cost at every pixel they pass, and those of a fan from one corner cross a long floor from end to end.
MeshData fill(const Outline& outline, float z) {
    MeshData mesh;
    for (Vec2 point : outline) addVertex(mesh, {point, z}, kForward);
    std::vector<Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turn = [&](Index a, Index b, Index c) {
        return cross(outline[b] - outline[a], outline[c] - outline[a]);
    };
    // Only a corner that does not bulge out can lie within a corner that is cut off; a corner that bulges keeps doing
    // so as others are cut.
    std::vector<Index> hollows;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (turn(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]) <= 0)
            hollows.push_back(left[i]);
    }
    while (left.size() >= 3) {
        std::optional<std::size_t> shortest;
        float shortestCut = kInfinity;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Index a = left[(i + left.size() - 1) % left.size()];
            const Index b = left[i];
            const Index c = left[(i + 1) % left.size()];
            const float cut = lengthSquared(outline[c] - outline[a]);
            // A flat or hollow corner cannot be cut: its triangle would be empty or lie outside
            // the outline.
            if (cut >= shortestCut || turn(a, b, c) <= 0) continue;
            const auto blocks = [&](Index other) {
                return other != a && other != b && other != c &&
                       isInside(weightsAt(outline[other], outline[a], outline[b], outline[c]));
            };
            if (std::ranges::any_of(hollows, blocks)) continue;
            shortest = i;
            shortestCut = cut;
        }
        // No corner is free, as when the points left lie in a line. The rest stays unfilled and
        // the loop ends.
        if (!shortest) break;
        const std::size_t i = *shortest;
        addTriangle(mesh, left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
        // Must come before the next line, which takes left[i] away.
        std::erase(hollows, left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return mesh;
}

void appendFrontAndBack(MeshData& mesh, const MeshData& front) {
    // The front must lie at half the depth, since the back is its mirror image in the plane z = 0:
    // 0.1 becomes -0.1.
    mesh.append(front, Mat4{1});
    mesh.append(front, composeMatrix(Vec3{0}, kNoRotation, {1, 1, -1}));
}

/// The triangles of a mesh that face +Z behind a mark.
class Backdrop {
public:
    struct Spot {
        float z;
        Vec3 normal;
    };

    // Moves the target into the mark's space and keeps what overlaps the mark in x and y. A short
    // list matters, as `at` walks through it for each point.
    Backdrop(const MeshData& target, const Mat4& toMark, const Bounds& area) {
        MeshData seen;
        seen.append(target, toMark);
        for (std::size_t i = 0; i < seen.indices.size(); i += 3) {
            const Face face{seen.vertices[seen.indices[i]], seen.vertices[seen.indices[i + 1]],
                            seen.vertices[seen.indices[i + 2]]};
            const Vec3 low = glm::min(face.a.position, glm::min(face.b.position, face.c.position));
            const Vec3 high = glm::max(face.a.position, glm::max(face.b.position, face.c.position));
            if (high.x < area.min.x || low.x > area.max.x || high.y < area.min.y || low.y > area.max.y) continue;
            // Drops what faces away or stands edge-on. What stays has an area in x and y, so
            // weightsAt does not divide by zero.
            if (glm::cross(face.b.position - face.a.position, face.c.position - face.a.position).z > 1e-7F)
                faces_.push_back(face);
        }
    }

    std::optional<Spot> at(Vec2 point) const {
        std::optional<Spot> front;
        for (const auto& [a, b, c] : faces_) {
            const Vec3 weights = weightsAt(point, a.position, b.position, c.position);
            if (!isInside(weights)) continue;
            const float z = glm::dot(weights, {a.position.z, b.position.z, c.position.z});
            // The largest z wins, being nearest to a viewer at +Z. The blended normal is not of
            // unit length; drape sees to that.
            if (!front || z > front->z) front = {z, glm::mat3{a.normal, b.normal, c.normal} * weights};
        }
        return front;
    }

private:
    struct Face {
        Vertex a, b, c;
    };

    std::vector<Face> faces_;
};

/// Raises a mark wherever a ridge of the backdrop would poke through between its vertices.
void clearRidges(MeshData& mark, const Backdrop& backdrop) {
    std::vector<float> lifts(mark.vertices.size());
    for (std::size_t i = 0; i < mark.indices.size(); i += 3) {
        const Index* corners = &mark.indices[i];
        const glm::mat3 triangle{mark.vertices[corners[0]].position, mark.vertices[corners[1]].position,
                                 mark.vertices[corners[2]].position};
        // Tests the middles of the sides and the centroid. A ridge 0.01 above one of them raises
        // the three corners by 0.014, or 0.018 with the lift that marks always get. Lifts are
        // applied only at the end, so the order of the triangles does not matter.
        for (Vec3 weights : {Vec3{.5, .5, 0}, Vec3{0, .5, .5}, Vec3{.5, 0, .5}, Vec3{1.0F / 3}}) {
            const Vec3 sample = triangle * weights;
            const auto spot = backdrop.at(sample);
            if (!spot) continue;
            for (int corner = 0; corner < 3; ++corner)
                lifts[corners[corner]] = std::max(lifts[corners[corner]], (spot->z - sample.z) * 1.4F);
        }
    }
    for (std::size_t i = 0; i < lifts.size(); ++i) mark.vertices[i].position.z += lifts[i] + kMarkLift;
}

}  // namespace

MeshData box(Vec3 size) {
    return extrusion(rectangleOutline(size), size.z);
}

MeshData box(Vec3 size, const BoxFaces& faces) {
    MeshData mesh = box(size);
    const auto kept = [&](Vec3 normal) {
        // The order fits the index below: a normal of (0, 1, 0) has axis 1 and gives 2 + 1 = 3,
        // the top.
        const std::array<bool, 6> keep{faces.left, faces.right, faces.bottom, faces.top, faces.back, faces.front};
        const int axis = std::abs(normal.x) > .5F ? 0 : std::abs(normal.y) > .5F ? 1 : 2;
        return keep[2 * axis + (normal[axis] > 0)];
    };
    std::vector<Index> indices;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // One vertex speaks for its triangle: the edges of a box are creases, so its faces share
        // no vertices.
        if (kept(mesh.vertices[mesh.indices[i]].normal))
            indices.insert(indices.end(), &mesh.indices[i], &mesh.indices[i] + 3);
    }
    mesh.indices = std::move(indices);
    return mesh;
}

MeshData roundedBox(Vec3 size, float radius, int steps, Vec2 taper) {
    // A radius over half the shortest side would turn the core inside out.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0F - radius;
    const Index ringSize = 4 * (steps + 1);
    MeshData mesh;
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        // Rows climb from -90 to 90 degrees and pass 0 twice, once at each end of the upright
        // sides: 2 steps give -90, -45, 0, 0, 45, 90. The division needs at least one step.
        const Vec2 tilt = onCircle(90.0F * (row - upper) / steps - 90);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec2 corner = glm::sign(onCircle(90.0F * quarter + 45));
            for (Vec2 heading : arcOutline(Vec2{tilt.x}, 90.0F * quarter, 90.0F * (quarter + 1), steps + 1)) {
                Vec3 normal{heading.y, tilt.y, heading.x};
                const Vec3 point = core * Vec3{corner.y, upper ? 1 : -1, corner.x} + normal * radius;
                const Vec2 scale = blend(Vec2{1}, taper, point.y / size.y + 0.5F);
                const Vec2 level = Vec2{normal.x, normal.z} / scale;
                // Fits the normal to the taper, so that a side that narrows upwards has its normal
                // tipped up. The scale is a divisor here, so both parts of `taper` must be above
                // 0.
                normal = {level.x, normal.y + glm::dot(level, (1.0F - taper) * Vec2{point.x, point.z}) / size.y,
                          level.y};
                addVertex(mesh, point * Vec3{scale.x, 1, scale.y}, glm::normalize(normal));
            }
        }
    }
    joinRings(mesh, ringSize);
    // In the first and last rows the vertices of a quarter fall together on one corner of the
    // core, so one index from each quarter makes the flat cap. The bottom is listed in reverse to
    // face down.
    const Index side = ringSize / 4;
    const Index top = static_cast<Index>(mesh.vertices.size()) - ringSize;
    addQuad(mesh, 3 * side, 2 * side, side, 0);
    addQuad(mesh, top, top + side, top + 2 * side, top + 3 * side);
    return mesh;
}

MeshData lathe(const Outline& profile, int sides, float creaseAngle) {
    // An end on the axis is a round pole if the line comes in nearly level, and a point otherwise.
    const auto endCorner = [](Vec2 point, Vec2 normal) {
        // A normal with y above 0.8 means a slope under about 37 degrees. Turning it upright lets
        // the shading run smoothly over the pole.
        const bool isPole = point.x < 1e-4F && std::abs(normal.y) > 0.8F;
        return Corner{point, isPole ? Vec2{0, glm::sign(normal.y)} : normal};
    };
    std::vector<Corner> corners{endCorner(profile[0], sideNormal(profile[0], profile[1]))};
    for (std::size_t i = 1; i + 1 < profile.size(); ++i)
        addBend(corners, profile[i - 1], profile[i], profile[i + 1], creaseAngle);
    corners.push_back(endCorner(profile.back(), sideNormal(profile[profile.size() - 2], profile.back())));
    // A closed profile without creases gets one shared normal where its ends meet, which hides the
    // seam. A crease adds a corner, so the sizes differ and the ends keep their own normals.
    if (corners.size() == profile.size() && glm::distance(profile.front(), profile.back()) < 1e-4F)
        corners.front().normal = corners.back().normal = glm::normalize(corners.front().normal + corners.back().normal);

    const Outline circle = ovalOutline(Vec2{1}, sides);
    MeshData mesh;
    for (const auto& [point, normal] : corners) {
        for (Vec2 heading : circle) {
            // Normals point to the right of the profile's way, so an outer wall must run upwards
            // to face away from the axis.
            addVertex(mesh, {-heading.x * point.x, point.y, heading.y * point.x},
                      {-heading.x * normal.x, normal.y, heading.y * normal.x});
        }
    }
    joinRings(mesh, sides);
    return mesh;
}

MeshData extrusion(Outline outline, float depth) {
    faceForward(outline);
    MeshData mesh;
    // A depth of 0 gives no sides, just a front and a back in one plane.
    if (depth > 0) {
        const std::size_t count = outline.size();
        std::vector<Corner> corners;
        for (std::size_t i = 0; i < count; ++i)
            addBend(corners, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], 50);
        // The back ring comes first so that the sides face outwards. The caps bring vertices of
        // their own, which keeps the edge round them sharp.
        for (float z : {-depth / 2, depth / 2}) {
            for (const auto& [point, normal] : corners) addVertex(mesh, {point, z}, {normal, 0});
        }
        joinRings(mesh, static_cast<Index>(corners.size()));
    }
    appendFrontAndBack(mesh, fill(outline, depth / 2));
    return mesh;
}

MeshData cushion(Outline outline, float depth, int rings) {
    const std::size_t rimSize = outline.size();
    MeshData front = patch(std::move(outline), Vec2{0}, depth / 2, rings);
    averageNormals(front);
    // Level normals on the rim hide the seam between the two halves.
    for (std::size_t i = 0; i < rimSize; ++i) {
        // Read from the mesh because patch has taken the outline and may have reversed it; its
        // first ring is the rim.
        const Vec2 before = front.vertices[(i + rimSize - 1) % rimSize].position;
        front.vertices[i].normal = {sideNormal(before, front.vertices[(i + 1) % rimSize].position), 0};
    }
    MeshData mesh;
    appendFrontAndBack(mesh, front);
    return mesh;
}

MeshData tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides) {
    const Outline circle = ovalOutline(Vec2{1}, sides);
    const std::size_t last = path.size() - 1;
    MeshData mesh;
    Quat frame = lookRotation(path[1] - path[0]);
    const auto addRing = [&](Vec3 center, float radius, Vec2 tilt) {
        for (Vec2 heading : circle) {
            const Vec3 normal = frame * Vec3{heading * tilt.x, tilt.y};
            addVertex(mesh, center + normal * radius, normal);
        }
    };
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        frame = Quat(frame * kForward, along) * frame;  // The least turn, so that the rings never twist.
        const float radius = blend(fromRadius, toRadius, static_cast<float>(i) / last);
        // With this tilt the ring falls on a single point, which closes the tube with a blunt
        // cone: a radius of 0.1 reaches 0.07 beyond the path.
        if (i == 0) addRing(path[i], radius * 0.7F, {0, -1});
        addRing(path[i], radius, {1, 0});
        if (i == last) addRing(path[i], radius * 0.7F, {0, 1});
    }
    joinRings(mesh, sides);
    return mesh;
}

MeshData patch(Outline outline, Vec2 center, float bulge, int rings) {
    faceForward(outline);
    MeshData mesh;
    for (int ring = 0; ring < rings; ++ring) {
        const float share = static_cast<float>(ring) / rings;
        // A bulge follows a quarter circle: with 2 rings and a bulge of 0.1, the second ring has
        // 0.71 of the size at z = 0.071. Rings shrink towards the outline's own origin, so its
        // whole edge must be in plain view from there, or triangles fold over.
        const Vec2 tilt = bulge > 0 ? onCircle(90 * share) : Vec2{1 - share, 0};
        for (Vec2 point : outline) addVertex(mesh, {center + point * tilt.x, bulge * tilt.y});
    }
    const auto size = static_cast<Index>(outline.size());
    joinRings(mesh, size);
    const Index middle = addVertex(mesh, {center, bulge});
    for (Index i = 0; i < size; ++i) addTriangle(mesh, middle - size + i, middle - size + (i + 1) % size, middle);
    return mesh;
}

MeshData ribbon(const Outline& points, Vec2 offset, float width) {
    const std::size_t last = points.size() - 1;
    MeshData mesh;
    for (std::size_t i = 0; i <= last; ++i) {
        const float narrowing = last > 1 && (i == 0 || i == last) ? 0.6F : 1;
        const Vec2 side =
            sideNormal(points[i > 0 ? i - 1 : 0], points[std::min(i + 1, last)]) * (width / 2 * narrowing);
        const Index right = addVertex(mesh, {offset + points[i] + side, 0});
        addVertex(mesh, {offset + points[i] - side, 0});
        if (i > 0) addQuad(mesh, right - 2, right, right + 1, right - 1);
    }
    return mesh;
}

bool drape(MeshData& mark, const MeshData& target, const Mat4& toMark) {
    Bounds area;
    for (const Vertex& vertex : mark.vertices) area.add(vertex.position);
    const Backdrop backdrop(target, toMark, area);
    // Done before the mark is laid, so that these normals hold only its own bulge, which is then
    // added to the target's.
    averageNormals(mark);
    for (Vertex& vertex : mark.vertices) {
        // What hangs over the edge is drawn in towards the middle.
        Vec2 point = vertex.position;
        auto spot = backdrop.at(point);
        // A try covers a tenth of the way still left, so after 20 about 12% of the distance to the
        // middle remains.
        for (int tries = 0; !spot && tries < 20; ++tries)
            spot = backdrop.at(point = blend(point, Vec2{area.center()}, 0.1F));
        // Vertices before this one have already moved, so a mark that misses is left half laid.
        if (!spot) return false;
        vertex.position = {point, vertex.position.z + spot->z};
        vertex.normal = glm::normalize(spot->normal + Vec3{vertex.normal.x, vertex.normal.y, 0});
    }
    clearRidges(mark, backdrop);
    return true;
}

}  // namespace blorvik::geometry
