/*
 * Turns a function that draws shapes into a mesh, and that mesh into nodes. Shapes pass through
 * `add`, which puts them in the current frame, paints their vertices and appends them to one mesh.
 * Marks are first draped over what is already there, so the order of calls matters. `bake` runs
 * the function for the near mesh and, if something asked `isFar`, again for the far one, with one
 * list of joints for both. `addModel` turns that list into child nodes in the same order, which
 * the joint numbers in the vertices rely on.
 */
#include "content/models/kit/model.h"

#include <map>

#include "content/models/kit/geometry.h"
#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr float kCrease = 50;  ///< Degrees.
constexpr float kNoCrease = 180;
constexpr float kSmallestFarShape = 0.12F;  ///< Metres across.

RunStatic<std::map<ModelFunction, BakedModel>> modelsByFunction;
RunStatic<std::map<std::string, BakedModel>> modelsByKey;

float largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

// The length of each column is the scale along that axis. A length has no sign, so a mirrored axis
// of -1 counts as 1.
Vec3 scaleOf(const Mat4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

float widest(const Outline& profile) {
    return std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
}

/// Stands an upright shape on `from`, pointing at `to`.
Mat4 pointing(Vec3 from, Vec3 to) {
    // Lathed shapes grow along +Y. The pitch lays that on +Z, which `lookRotation` then turns
    // towards `to`. The two points must differ, or there is no direction.
    return composeMatrix(from, lookRotation(to - from) * euler(90, 0, 0), Vec3{1});
}

Outline cylinderProfile(float radius, float bottom, float top) {
    return {{0, bottom}, {radius, bottom}, {radius, top}, {0, top}};
}

MeshData coneShape(float radius, float height, int sides) {
    return geometry::lathe({{0, 0}, {radius, 0}, {0, height}}, sides, kCrease);
}

std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(clamp01(share) * 255));
}

}  // namespace

void Model::box(Vec3 size, const Paint& paint, const Place& place) {
    add(geometry::box(size), paint, place.matrix());
}

void Model::box(Vec3 size, const BoxFaces& faces, const Paint& paint, const Place& place) {
    add(geometry::box(size, faces), paint, place.matrix());
}

void Model::roundedBox(Vec3 size, float radius, const Paint& paint, const Place& place, Vec2 taper) {
    // `sidesFor` counts a full turn and a corner spans a quarter of one, so 12 sides give 3 steps.
    const int steps = std::max(1, sidesFor(radius, place) / 4);
    if (isFar() && radius < 0.1F && taper == Vec2{1})
        box(size, paint, place);
    else
        add(geometry::roundedBox(size, radius, steps, taper), paint, place.matrix());
}

void Model::ball(float radius, const Paint& paint, const Place& place) {
    ellipsoid(Vec3{radius}, paint, place);
}

void Model::ellipsoid(Vec3 radii, const Paint& paint, const Place& place) {
    const int sides = sidesFor((radii.x + radii.y + radii.z) / 3, place);
    // A unit half circle from pole to pole, stretched to `radii` by the matrix below. With 12
    // sides it has 7 points, which makes bands of 30 degrees, like the columns.
    const Outline profile = arcOutline(Vec2{1}, -90, 90, std::max(3, (sides + 1) / 2) + 1);
    add(geometry::lathe(profile, sides, kNoCrease), paint, place.matrix() * Place{.scale = radii}.matrix());
}

void Model::dome(Vec3 radii, const Paint& paint, const Place& place) {
    const int sides = sidesFor((radii.x + radii.z) / 2, place);
    const Outline profile = arcOutline(Vec2{1}, 0, 90, std::max(2, (sides + 1) / 4) + 1);
    add(geometry::lathe(profile, sides, kNoCrease), paint, place.matrix() * Place{.scale = radii}.matrix());
}

void Model::cylinder(float radius, float height, const Paint& paint, const Place& place) {
    lathe(cylinderProfile(radius, -height / 2, height / 2), paint, place);
}

void Model::cone(float radius, float height, const Paint& paint, const Place& place) {
    add(coneShape(radius, height, sidesFor(radius, place)), paint, place.matrix());
}

void Model::torus(float radius, float thickness, const Paint& paint, const Place& place) {
    // The arc includes both ends, so the extra point lands on the first one and closes the ring.
    Outline profile = arcOutline(Vec2{thickness}, 0, 360, sidesFor(thickness, place) + 1);
    for (Vec2& point : profile) point.x += radius;
    add(geometry::lathe(profile, sidesFor(radius + thickness, place), kNoCrease), paint, place.matrix());
}

void Model::lathe(const Outline& profile, const Paint& paint, const Place& place, int sides) {
    add(geometry::lathe(profile, sides > 0 ? sides : sidesFor(widest(profile), place), kCrease), paint, place.matrix());
}

void Model::blob(const Outline& profile, const Paint& paint, const Place& place) {
    const int sides = sidesFor(widest(profile), place);
    add(geometry::lathe(isFar() ? profile : geometry::refined(profile), sides, kNoCrease), paint, place.matrix());
}

void Model::extrusion(const Outline& outline, float depth, const Paint& paint, const Place& place) {
    add(geometry::extrusion(outline, depth), paint, place.matrix());
}

void Model::cushion(const Outline& outline, float depth, const Paint& paint, const Place& place) {
    add(geometry::cushion(outline, depth, std::max(1, sidesFor(depth / 2, place) / 4)), paint, place.matrix());
}

void Model::limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Paint& paint) {
    const float length = glm::distance(from, to);
    if (length < 1e-4F) return ball(std::max(fromRadius, toRadius), paint, {.at = from});
    const int sides = sidesFor(std::max(fromRadius, toRadius));
    const int corners = std::max(1, (sides + 2) / 4) + 1;
    // The shaft touches both ends at this latitude.
    const float slope = glm::degrees(std::asin(std::clamp((fromRadius - toRadius) / length, -0.9F, 0.9F)));
    // Radii of 0.3 and 0.1 over a length of 1 give a slope of asin(0.2), about 11.5 degrees: this
    // arc runs from -90 to 11.5 and the next from there to 90. Equal radii give two quarter
    // circles that meet the shaft at 0.
    Outline profile = arcOutline(Vec2{fromRadius}, -90, slope, corners);
    // With a radius of 0 all points of this arc would fall on one spot, so it keeps at least a
    // millimetre.
    for (Vec2 point : arcOutline(Vec2{std::max(toRadius, 1e-3F)}, slope, 90, corners))
        profile.push_back(point + Vec2{0, length});
    add(geometry::lathe(profile, sides, kNoCrease), paint, pointing(from, to));
}

void Model::rod(Vec3 from, Vec3 to, float radius, const Paint& paint) {
    const Outline profile = cylinderProfile(radius, 0, glm::distance(from, to));
    add(geometry::lathe(profile, sidesFor(radius), kCrease), paint, pointing(from, to));
}

void Model::spike(Vec3 base, Vec3 tip, float radius, const Paint& paint) {
    add(coneShape(radius, glm::distance(base, tip), sidesFor(radius)), paint, pointing(base, tip));
}

void Model::tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, const Paint& paint) {
    const int sides = sidesFor(std::max(fromRadius, toRadius));
    MeshData shape = geometry::tube(isFar() ? path : geometry::refined(path), fromRadius, toRadius, sides);
    // A tube fades along its path, which is the order of its rings.
    const auto lastRing = static_cast<float>(shape.vertices.size() / sides - 1);
    // In the far pass `add` may leave the shape out. The size then stays at `first` and the loop
    // has nothing to colour.
    const std::size_t first = mesh_.vertices.size();
    add(std::move(shape), paint);
    // Replaces the fade by height that `add` has just painted. The first division is of whole
    // numbers, so a ring shares one colour: with 8 sides and 40 vertices `lastRing` is 4, and
    // vertices 16 to 23 get the colour half way.
    for (std::size_t i = first; paint.foot && i < mesh_.vertices.size(); ++i)
        mesh_.vertices[i].color = toRgba8(blend(*paint.foot, paint.color, (i - first) / sides / lastRing));
}

void Model::decal(const Outline& outline, const Paint& paint, Vec2 at, float bulge) {
    float reach = 0;
    for (Vec2 point : outline) reach = std::max(reach, glm::length(point));
    const int rings = !isFar() && (bulge > 0 || reach > 0.2F) ? 2 : 1;
    addMark(geometry::patch(outline, at, bulge, rings), paint);
}

void Model::stroke(const Outline& points, float width, const Paint& paint, Vec2 at) {
    addMark(geometry::ribbon(points, at, width), paint);
}

void Model::solid(Vec3 size, const Place& place) {
    const Mat4 matrix = frame_.matrix * place.matrix();
    // The rotation comes from the Z and Y axes alone, so a mirrored X drops out, which makes no
    // difference to a symmetrical box. The scale goes into the size, as a solid stores none.
    solids_.push_back({matrix[3], lookRotation(matrix[2], matrix[1]), size * scaleOf(matrix)});
}

void Model::block(Vec3 size, const Paint& paint, const Place& place) {
    box(size, paint, place);
    solid(size, place);
}

void Model::enterJoint(std::string_view name, Vec3 pivot) {
    const std::string fullName = std::string(name) + frame_.side;
    // A known name gives its old number and keeps its first parent and pivot, which is how the far
    // pass finds the near one's joints. Otherwise the index equals the size, the very slot that
    // `push_back` fills.
    const auto index = std::ranges::find(joints_, fullName, &BakedModel::Joint::name) - joints_.begin();
    if (index == std::ssize(joints_)) joints_.push_back({fullName, frame_.joint, frame_.matrix * Vec4(pivot, 1)});
    frame_.joint = static_cast<int>(index);
}

int Model::sidesFor(float radius, const Place& place) const {
    // Sides that grow with the root of the radius keep the outline's error the same for every size.
    const float metres = radius * largest(scaleOf(frame_.matrix) * glm::abs(place.scale));
    // Near, a radius of 0.25 metres gives 10.5, rounded to 11 sides, and the cap of 24 is reached
    // at about 1.3 metres. Far, the same radius gives 5.
    const float sides =
        isFar() ? std::clamp(10 * std::sqrt(metres), 4.0F, 12.0F) : std::min(21 * std::sqrt(metres), 24.0F);
    // Smoothness comes after the caps, so a factor above 1 can exceed them, but no factor goes
    // below 5 sides near or 4 far.
    return std::max(far_ ? 4 : 5, static_cast<int>(std::lround(sides * frame_.smoothness)));
}

void Model::add(MeshData shape, const Paint& paint, const Mat4& placement) {
    const Mat4 matrix = frame_.matrix * placement;
    // Measured before placement, so a fade follows the shape's own Y: a limb fades from its `from`
    // end whichever way it points.
    Bounds bounds;
    for (const Vertex& vertex : shape.vertices) bounds.add(vertex.position);
    // Asked only of a shape small enough to leave out.
    if (largest(bounds.size() * scaleOf(matrix)) < kSmallestFarShape && isFar()) return;

    for (Vertex& vertex : shape.vertices) {
        const float height = fractionBetween(bounds.min.y, bounds.max.y, vertex.position.y);
        vertex.color = toRgba8(paint.foot ? blend(*paint.foot, paint.color, height) : paint.color);
        vertex.joint = static_cast<std::uint8_t>(frame_.joint);
        vertex.pattern = paint.pattern;
        vertex.glow = toByte(paint.glow);
        vertex.gloss = toByte(paint.gloss);
    }
    mesh_.append(shape, matrix);
}

// In the far pass the shape behind a mark may have been left out for its size, so a miss there
// drops the mark instead of throwing.
void Model::addMark(MeshData mark, const Paint& paint) {
    if (geometry::drape(mark, mesh_, glm::inverse(frame_.matrix)))
        add(std::move(mark), paint);
    else if (!far_)
        throw SceneError("a mark on a model has no shape behind it");
}

MeshPtr Model::finish() {
    // A joint's node rests at its pivot, so its vertices are stored relative to that: height 1.2
    // on a joint at height 1 becomes 0.2. The root's pivot is 0 and changes nothing.
    for (Vertex& vertex : mesh_.vertices) vertex.position -= joints_[vertex.joint].pivot;
    // A jointed model is never merged, which would turn it round again, so it is drawn outside first as it stands.
    mesh_.builtOutwards = joints_.size() > 1;
    return makeMesh(std::move(mesh_));
}

BakedModel bake(const std::function<void(Model&)>& build) {
    BakedModel result{.joints = {{"", 0, Vec3{0}}}};
    Model near(false, result.joints);
    build(near);
    result.mesh = near.finish();
    result.solids = std::move(near.solids_);

    if (!near.askedIfFar_) return result;
    Model far(true, result.joints);
    build(far);
    if (far.mesh_.indices.size() < result.mesh->indices.size()) result.farMesh = far.finish();
    return result;
}

const BakedModel& baked(ModelFunction build) {
    BakedModel& model = (*modelsByFunction)[build];
    // Looking up a new function adds an empty entry, and its null mesh means not baked yet. If
    // `build` throws, the mesh stays null and the next call tries again. A std::map does not move
    // its entries, so references handed out earlier survive new ones.
    if (!model.mesh) model = bake(build);
    return model;
}

const BakedModel& baked(const std::string& key, const std::function<void(Model&)>& build) {
    BakedModel& model = (*modelsByKey)[key];
    if (!model.mesh) model = bake(build);
    return model;
}

MeshRenderer& addModel(Node& node, const BakedModel& model, const Material& material) {
    auto& renderer = node.add<MeshRenderer>(model.mesh, material);
    renderer.farMesh = model.farMesh;
    if (model.joints.size() > 1) renderer.joints.emplace_back(&node);
    // Parents come first, so `renderer.joints[parent]` is already there. Positions are relative to
    // the parent: a joint at height 1.4 inside one at height 1 is placed at 0.4.
    for (const auto& [name, parent, pivot] : std::span(model.joints).subspan(1))
        renderer.joints.emplace_back(&renderer.joints[parent]->addChild(name, pivot - model.joints[parent].pivot));
    // Solids hang on `node` itself, so they do not follow the joints.
    for (const auto& [center, rotation, size] : model.solids)
        node.addChild("Solid", center, rotation).add<BoxCollider>(size);
    return renderer;
}

MeshRenderer& addModel(Node& node, ModelFunction build, const Material& material) {
    return addModel(node, baked(build), material);
}

Node& addChild(Node& parent, std::string name, const Place& place) {
    return parent.addChild(std::move(name), place.at, euler(place.turn)).setLocalScale(place.scale);
}

}  // namespace blorvik
