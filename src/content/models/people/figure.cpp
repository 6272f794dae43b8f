/*
 * Builds a person or prop out of simple solids and painted patches. The chained calls first choose
 * a joint, mirroring and garment, which stay in force until changed; the shape calls then make a
 * piece and end in add, which colours it, ties it to the joint and appends it to the garment's
 * mesh. Painted marks take their points on the torso or head from canvas, and sheet turns them
 * into triangles. addDesign runs a sculptor on a fine and a coarse figure and caches both meshes.
 */
#include "content/models/people/figure.h"

#include <map>

#include "content/models/kit/geometry.h"
#include "engine/core/service.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr float kLayerStep = 0.0028F;
constexpr float kTorsoDepth = 0.82F;
constexpr float kCoarseFrom = 11;  // Metres from the camera.
constexpr float kCrease = 80, kNoCrease = 180;

/// Winds the triangle by its normals, and drops one without area, as at a pole.
void addFacingTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // The cross product is twice the triangle's area long. Cells that shrink to a point, as at the
    // ends of a spot or the top of a cap, end up here.
    if (lengthSquared(facing) < 1e-13F) return;
    if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The absolute value lets a span run backwards, and `least` guards the short ones: 60 by steps of
// 26 gives 3, and 0 gives `least`.
int stepsOver(float span, float step, int least) {
    return std::max(least, static_cast<int>(std::ceil(std::abs(span) / step)));
}

Vec3 headNormal(Vec2 at) {
    return euler(-at.y, at.x, 0) * kForward;
}

}  // namespace

// The torso is asked for many points of every mark painted on it.
Figure::Figure(const Build& build, bool coarse)
    : build_(build),
      torsoWidth_{{0, build.belly * 0.96F},
                  {22, build.belly},
                  {72, build.shoulders},
                  {88, build.shoulders * 0.8F},
                  {100, 0.07F}},
      coarse_(coarse) {}

// Also ends the mirroring begun by both; without this call a centred shape that follows a pair
// would be added twice.
Figure& Figure::on(Joint joint) {
    joint_ = joint;
    mirrored_ = false;
    return *this;
}

Figure& Figure::both(Joint joint) {
    joint_ = joint;
    mirrored_ = true;
    return *this;
}

Figure& Figure::as(Garment garment) {
    garment_ = garment;
    return *this;
}

// Sums the rest positions from `joint` up to the head, which add subtracts to bring head
// coordinates into the joint's own. A chain that reaches the body drops the sum and gives zero, as
// those shapes are already in their joint's space.
Vec3 Figure::originOf(Joint joint) const {
    Vec3 origin(0);
    for (; joint != Joint::Head; joint = parentOf(joint)) {
        if (joint == Joint::Body) return Vec3(0);
        origin += restPosition(joint, build_);
    }
    return origin;
}

Figure& Figure::add(MeshData shape, const Paint& paint, const Place& place) {
    const Rgba8 finish = toRgba8({paint.gloss, paint.glow});
    for (Vertex& vertex : shape.vertices) {
        vertex.color = toRgba8(paint.color);
        vertex.gloss = finish.r;
        vertex.glow = finish.g;
    }
    const auto addTo = [&](Joint joint, float side) {
        // Read from the right: the shape is placed, mirrored in x, then shifted to the joint.
        // Mirroring before the shift reflects a twin on the head across the head's middle, not
        // across its own origin.
        const Mat4 toJoint = composeMatrix(-originOf(joint), kNoRotation, {side, 1, 1});
        // Set anew before each append, since the same vertices serve the joint and then its twin.
        for (Vertex& vertex : shape.vertices) vertex.joint = static_cast<std::uint8_t>(joint);
        garments_[static_cast<int>(garment_)].append(shape, toJoint * place.matrix());
    };
    addTo(joint_, 1);
    if (mirrored_) addTo(twinOf(joint_), -1);
    return *this;
}

Figure& Figure::ball(Vec3 at, Vec3 radii, const Paint& paint, int count, Vec3 turn) {
    const Outline meridian = arcOutline(Vec2(1), -90, 90, sides(count) / 2 + 2);
    return add(geometry::lathe(meridian, sides(count), kNoCrease), paint, {at, turn, radii});
}

Figure& Figure::box(Vec3 at, Vec3 size, float radius, const Paint& paint, Vec3 turn) {
    return add(geometry::roundedBox(size, radius, radius > 0.045F && !coarse_ ? 2 : 1, Vec2(1)), paint, {at, turn});
}

Figure& Figure::rod(const std::vector<Vec3>& path, Vec2 endRadii, const Paint& paint, int count) {
    return add(geometry::tube(path, endRadii.x, endRadii.y, sides(count)), paint);
}

Figure& Figure::spike(Vec3 base, Vec3 tip, float radius, const Paint& paint, int count) {
    const float length = glm::distance(base, tip);
    // The profile stands upright, so the quarter turn lays its axis along the forward direction,
    // which the look rotation then aims from base to tip.
    const Quat along = lookRotation(tip - base) * euler(90, 0, 0);
    return turned({{radius, 0}, {radius * 0.72F, length * 0.5F}, {0, length}}, paint, {base, eulerAnglesOf(along)},
                  count);
}

Figure& Figure::ring(Vec3 at, float radius, float thickness, const Paint& paint, Vec3 turn, int count) {
    Outline section = arcOutline(Vec2(thickness), 0, 360, 5);
    // `radius` thus runs to the middle of the tube: 0.235 with a thickness of 0.045 reaches out to
    // 0.28.
    for (Vec2& point : section) point.x += radius;
    return add(geometry::lathe(section, sides(count), kNoCrease), paint, {at, turn});
}

Figure& Figure::turned(const Outline& profile, const Paint& paint, const Place& place, int count) {
    return add(geometry::lathe(profile, sides(count), kCrease), paint, place);
}

Figure& Figure::plate(const Outline& outline, float depth, const Paint& paint, const Place& place) {
    return add(geometry::extrusion(outline, depth), paint, place);
}

Figure& Figure::sheet(int columns, int rows, const std::function<SurfacePoint(float, float)>& at, const Paint& paint) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const SurfacePoint point = at(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            mesh.vertices.push_back({point.position, point.normal});
            if (row == 0 || column == 0) continue;
            // The vertex just added closes a cell with the previous row. With 3 columns, vertex 5
            // has vertex 1 below it, and the cell becomes 0, 1, 5 and 0, 5, 4.
            const auto high = static_cast<std::uint32_t>(mesh.vertices.size() - 1), low = high - columns - 1;
            addFacingTriangle(mesh, low - 1, low, high);
            addFacingTriangle(mesh, low - 1, high, high - 1);
        }
    }
    return add(std::move(mesh), paint);
}

Vec3 Figure::onTorso(Vec2 at, float lift) const {
    const Vec3 out = euler(0, at.x, 0) * kForward;
    // Only the depth is flattened: a width of 0.33 reaches 0.33 sideways but about 0.27 in front.
    // The lift is added afterwards, so it keeps its full size all round.
    return out * (torsoWidth_.at(at.y) * Vec3(1, 1, kTorsoDepth) + lift) + Vec3(0, at.y / 100 * build_.torso, 0);
}

SurfacePoint Figure::canvas(Vec2 at, int layer) const {
    const float lift = kLayerStep * static_cast<float>(layer) * (coarse_ ? 2.2F : 1);
    if (joint_ != Joint::Chest) return {onHead(at, lift), headNormal(at)};
    // Differences between neighbouring points make the normal follow the swell of the belly, which
    // the horizontal direction outwards would miss.
    const Vec3 around = onTorso(at + Vec2(2, 0)) - onTorso(at - Vec2(2, 0));
    const Vec3 up = onTorso(at + Vec2(0, 2)) - onTorso(at - Vec2(0, 2));
    const Vec3 normal = unitOrZero(glm::cross(around, up));
    return {onTorso(at) + normal * lift, normal};
}

Figure& Figure::spot(const Spot& spot, const Paint& paint) {
    const float largest = std::max(spot.radii.x, spot.radii.y);
    if (coarse_ && largest < 5) return *this;
    const int columns = sides(stepsOver(spot.radii.x, 4.5F, largest < 5 ? 4 : 7));
    const int rows = stepsOver(spot.radii.y * (1 + spot.top), coarse_ ? 22 : 15, 1);
    const auto at = [&](float u, float v) {
        // u runs from one end to the other and v from the lower rim to the upper. The sine is 0 at
        // both ends, so the rims meet there; with `top` at 0 the upper rim is a straight line
        // before bow and tilt.
        const float x = -std::cos(u * kPi);
        const float y = std::sin(u * kPi) * std::lerp(-1.0F, spot.top, v);
        return canvas(spot.at + spot.radii * Vec2(x, y) + Vec2(0, spot.bow * x * x + spot.tilt * x), spot.layer);
    };
    return sheet(columns, rows, at, paint);
}

Figure& Figure::panel(Vec2 from, Vec2 to, int layer, const Paint& paint) {
    const Vec2 step = (joint_ == Joint::Chest ? Vec2(26, 15) : Vec2(20, 18)) * (coarse_ ? 1.6F : 1.0F);
    const auto at = [&](float u, float v) { return canvas(glm::mix(from, to, Vec2(u, v)), layer); };
    return sheet(stepsOver(to.x - from.x, step.x, 1), stepsOver(to.y - from.y, step.y, 1), at, paint);
}

Figure& Figure::cap(const Curve& edge, float thickness, const Paint& paint, float jags) {
    const int columns = coarse_ ? 14 : 24, rows = coarse_ ? 5 : 7;
    const auto at = [&](float u, float v) {
        // Closer together in front, where the edge frames the face.
        const float t = 2 * u - 1;
        // Of 24 columns, those next to the nose are about 9 degrees apart and those at the back
        // about 25.
        const float around = 180 * t * (0.6F + 0.4F * t * t);
        // Both column counts are even, so the first and last columns hang alike and the seam at
        // the back closes.
        const bool hangs = std::lround(u * columns) % 2 == 0;
        const float row = std::round(v * rows);
        const float lowest = edge.at(std::abs(around)) - (hangs && row < 2 ? jags : 0);
        // The first row tucks the edge in.
        if (row == 0) return SurfacePoint{onHead({around, lowest}, -0.012F), headNormal({around, lowest - 55})};
        // Row 1 starts 3 degrees above the edge and the last row lands on the crown at 90,
        // whatever the edge's height.
        const Vec2 place(around, std::lerp(lowest + 3, 90.0F, (row - 1) / (rows - 1)));
        return SurfacePoint{onHead(place, thickness), headNormal(place)};
    };
    return sheet(columns, rows, at, paint);
}

MeshData Figure::shape(Garment garment) const {
    if (garment != Garment::Count) return garments_[static_cast<int>(garment)];
    MeshData whole;
    for (const MeshData& part : garments_) whole.append(part, Mat4(1));
    return whole;
}

MeshRenderer& addDesign(Node& node, const Design& design, Garment garment) {
    static RunStatic<std::map<std::pair<void (*)(Figure&), Garment>, std::array<MeshPtr, 2>>> cache;
    // The build is not in the key: designs that share a sculpt function share the meshes of
    // whichever was drawn first.
    auto& meshes = (*cache)[{design.sculpt, garment}];
    for (const bool coarse : {false, true}) {
        if (meshes[coarse]) continue;
        Figure figure(design.build, coarse);
        design.sculpt(figure);
        meshes[coarse] = makeMesh(figure.shape(garment));
    }
    auto& renderer = node.add<MeshRenderer>(meshes[0]);
    renderer.farMesh = meshes[1];
    renderer.farDistance = kCoarseFrom;
    return renderer;
}

}  // namespace blorvik
