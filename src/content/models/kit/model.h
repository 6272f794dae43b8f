#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/kit/geometry.h"
#include "content/models/kit/outline.h"
#include "content/models/kit/palette.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace blorvik {

class MeshRenderer;
class Node;

/// The surface of a shape. A plain colour is one too.
struct Paint {
    constexpr Paint(Color plain = {}, float shine = 0, float light = 0, Pattern detail = Pattern::None)
        : color(plain), gloss(shine), glow(light), pattern(detail) {}

    Color color;
    std::optional<Color> foot;  ///< The colour at the shape's bottom or start, from which it fades to `color`.
    float gloss;                ///< 0 to 1, like `glow`.
    float glow;
    Pattern pattern;
};

constexpr Paint glossy(Paint paint, float gloss = 0.7F) {
    paint.gloss = gloss;
    return paint;
}
constexpr Paint glowing(Paint paint, float glow = 1) {
    paint.glow = glow;
    return paint;
}
constexpr Paint patterned(Paint paint, Pattern pattern) {
    paint.pattern = pattern;
    return paint;
}
constexpr Paint fading(Color foot, Paint top) {
    top.foot = foot;
    return top;
}

/// Where something goes: it is scaled, then turned (pitch, yaw, roll), then moved.
struct Place {
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};

    Mat4 matrix() const { return composeMatrix(at, euler(turn), scale); }
};

/// A finished model, ready to be added to any number of nodes.
struct BakedModel {
    struct Joint {
        std::string name;
        int parent;
        Vec3 pivot;  ///< In the model's space.
    };

    struct Solid {
        Vec3 center;
        Quat rotation;
        Vec3 size;
    };

    MeshPtr mesh;
    MeshPtr farMesh;            ///< Null when it would be no simpler.
    std::vector<Joint> joints;  ///< The first is the model itself; parents come before their children.
    std::vector<Solid> solids;
};

/// Builds one mesh out of shapes. A model stands on y = 0 and faces +Z. Shapes are centred on their place unless
/// they say otherwise, and get as many sides as their size deserves. A model's function runs for the near mesh, and
/// again for the far one if anything in it asked how far it is seen from, so it must not draw from the game's random
/// numbers.
///
///     void snowman(Model& m) {
///         m.ball(.5, kWhite, {.at = {0, .5, 0}});
///         m.joint("Head", {0, 1, 0}, [&] { m.ball(.3, kWhite, {.at = {0, 1.2, 0}}); });
///         m.mirrored([&] { m.limb({.4, .7, 0}, {.9, 1, 0}, .04, kBrown); });
///     }
///     addModel(node, snowman);
class Model {
public:
    /// Multiplies the number of sides of the round shapes that follow, to the end of the enclosing group.
    void setSmoothness(float factor) { frame_.smoothness = factor; }
    bool isFar() const {
        askedIfFar_ = true;
        return far_;
    }

    // Shapes

    void box(Vec3 size, const Paint& paint, const Place& place = {});
    /// A box with only some of its faces.
    void box(Vec3 size, const BoxFaces& faces, const Paint& paint, const Place& place = {});
    /// `taper` scales the top's width and depth.
    void roundedBox(Vec3 size, float radius, const Paint& paint, const Place& place = {}, Vec2 taper = Vec2{1});
    void ball(float radius, const Paint& paint, const Place& place = {});
    void ellipsoid(Vec3 radii, const Paint& paint, const Place& place = {});
    /// The upper half of an ellipsoid, open below.
    void dome(Vec3 radii, const Paint& paint, const Place& place = {});
    /// Upright.
    void cylinder(float radius, float height, const Paint& paint, const Place& place = {});
    /// Stands on its place and points up.
    void cone(float radius, float height, const Paint& paint, const Place& place = {});
    /// Lies flat.
    void torus(float radius, float thickness, const Paint& paint, const Place& place = {});
    /// Turns (radius, height) points about Y. Go up the outside: from radius 0 to radius 0 makes a closed shape.
    /// Bends of more than 50 degrees stay sharp. With `sides` given it has that many, at any distance.
    void lathe(const Outline& profile, const Paint& paint, const Place& place = {}, int sides = 0);
    /// A lathe along a smooth curve through the points: pears, drops, vases.
    void blob(const Outline& profile, const Paint& paint, const Place& place = {});
    /// Any outline in XY that does not cross itself, `depth` thick along Z. At depth 0 it is a two-sided sheet.
    void extrusion(const Outline& outline, float depth, const Paint& paint, const Place& place = {});
    /// An outline in XY blown up like a cushion. All of it must be in sight of its origin, where it is `depth` thick.
    void cushion(const Outline& outline, float depth, const Paint& paint, const Place& place = {});

    // Shapes between points

    /// A capsule whose round ends are centred on the points.
    void limb(Vec3 from, Vec3 to, float radius, const Paint& paint) { limb(from, to, radius, radius, paint); }
    void limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Paint& paint);
    /// A cylinder with flat ends.
    void rod(Vec3 from, Vec3 to, float radius, const Paint& paint);
    void spike(Vec3 base, Vec3 tip, float radius, const Paint& paint);
    /// A hose along a smooth curve through the points: tails, horns, handles.
    void tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, const Paint& paint);

    // Marks. They are thrown from +Z onto the front-most of the shapes so far, and take on their curve. Turn the
    // group to mark a side or a top. A mark that meets nothing throws SceneError.

    /// A patch whose outline is all in sight of its origin, which lands on `at` and stands out by `bulge`.
    void decal(const Outline& outline, const Paint& paint, Vec2 at, float bulge = 0);
    /// A line through the points, each moved by `at`.
    void stroke(const Outline& points, float width, const Paint& paint, Vec2 at = Vec2{0});

    /// An unseen box that becomes a collider.
    void solid(Vec3 size, const Place& place = {});
    /// A box that is solid too.
    void block(Vec3 size, const Paint& paint, const Place& place = {});

    // Groups

    /// Builds `shapes` within a place.
    void group(const Place& place, const auto& shapes) {
        const Frame outer = frame_;
        frame_.matrix *= place.matrix();
        shapes();
        frame_ = outer;
    }

    /// Builds `shapes` as written, for the right side (+X), and again flipped. Their joints' names gain "R" and "L".
    void mirrored(const auto& shapes) {
        for (float side : {1, -1}) {
            group({.scale = {side, 1, 1}}, [&] {
                frame_.side = side > 0 ? "R" : "L";
                shapes();
            });
        }
    }

    /// Builds `shapes(index)` `count` times, turned evenly about Y.
    void around(int count, const auto& shapes) {
        for (int i = 0; i < count; ++i) group({.turn = {0, 360.0F * i / count, 0}}, [&] { shapes(i); });
    }

    /// Makes `shapes` follow a node of that name, which rests at `pivot` with the model's own axes. Coordinates
    /// inside stay as they are outside. Joints nest; naming one again adds to it.
    void joint(std::string_view name, Vec3 pivot, const auto& shapes) {
        group({}, [&] {
            enterJoint(name, pivot);
            shapes();
        });
    }

    /// Leaves `shapes` out of the far mesh and the shadow. Shapes under 12 cm across are left out anyway.
    void nearOnly(const auto& shapes) {
        if (!isFar()) shapes();
    }

private:
    friend BakedModel bake(const std::function<void(Model&)>& build);

    struct Frame {
        Mat4 matrix{1};
        int joint = 0;
        float smoothness = 1;
        const char* side = "";
    };

    Model(bool far, std::vector<BakedModel::Joint>& joints) : far_(far), joints_(joints) {}

    void enterJoint(std::string_view name, Vec3 pivot);
    int sidesFor(float radius, const Place& place = {}) const;
    void add(MeshData shape, const Paint& paint, const Mat4& placement = Mat4{1});
    void addMark(MeshData mark, const Paint& paint);
    MeshPtr finish();

    bool far_;
    /// Unless something asked, the far mesh would be the near one again.
    mutable bool askedIfFar_ = false;
    std::vector<BakedModel::Joint>& joints_;  ///< Shared by the near and the far pass.
    std::vector<BakedModel::Solid> solids_;
    Frame frame_;
    MeshData mesh_;
};

/// A model without parameters. Its address is its name in the cache.
using ModelFunction = void (*)(Model&);

BakedModel bake(const std::function<void(Model&)>& build);
/// Baked once in a run.
const BakedModel& baked(ModelFunction build);
/// The same for a model with parameters, all of which `key` must tell apart.
const BakedModel& baked(const std::string& key, const std::function<void(Model&)>& build);

/// Gives `node` the model's renderer, and children for its joints and solids.
MeshRenderer& addModel(Node& node, const BakedModel& model, const Material& material = {});
MeshRenderer& addModel(Node& node, ModelFunction build, const Material& material = {});
/// A new child of `parent` at a place.
Node& addChild(Node& parent, std::string name, const Place& place);

}  // namespace blorvik
