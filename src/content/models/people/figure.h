#pragma once

#include <array>
#include <functional>
#include <string>

#include "content/models/kit/model.h"
#include "content/models/people/rig.h"
#include "engine/anim/curve.h"

namespace blorvik {

class MeshRenderer;

/// The parts of a person that can be drawn apart, so as to take colours of their own.
enum class Garment : std::uint8_t { Other, Hair, Shoes, Skin, Shirt, Trousers, Count };

/// A rounded mark painted on the head or the torso: an eye, a smile, a pocket. It is measured in degrees around and
/// degrees up on the head, and in degrees around and hundredths of the height on the torso.
struct Spot {
    Vec2 at{0};
    Vec2 radii{10};
    float top = 1;   ///< Scales the upper half; at 0 the spot is a half moon.
    float bow = 0;   ///< Lifts both ends, as in a smile.
    float tilt = 0;  ///< Lifts the end on the person's right and lowers the other.
    int layer = 1;   ///< Higher ones cover lower ones.
};

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// Sculpts a person, or a thing that one holds or wears, shape by shape on the joints of the rig. Shapes are given in
/// their joint's space, except that all of the head is given in the head's.
class Figure {
public:
    Figure(const Build& build, bool coarse);

    const Build& build() const { return build_; }

    Figure& on(Joint joint);
    /// What follows goes on `joint` and, mirrored, on its twin.
    Figure& both(Joint joint = Joint::Body);
    Figure& as(Garment garment);

    Figure& ball(Vec3 at, Vec3 radii, const Paint& paint, int sides = 8, Vec3 turn = Vec3(0));
    Figure& box(Vec3 at, Vec3 size, float radius, const Paint& paint, Vec3 turn = Vec3(0));
    Figure& rod(const std::vector<Vec3>& path, Vec2 endRadii, const Paint& paint, int sides = 6);
    /// A soft cone from the middle of its base to its tip.
    Figure& spike(Vec3 base, Vec3 tip, float radius, const Paint& paint, int sides = 6);
    Figure& ring(Vec3 at, float radius, float thickness, const Paint& paint, Vec3 turn = Vec3(0), int sides = 10);
    Figure& turned(const Outline& profile, const Paint& paint, const Place& place = {}, int sides = 10);

    Figure& plate(const Outline& outline, float depth, const Paint& paint, const Place& place = {});
    /// Any curved sheet, facing the way its normals point. `at` gets u and v from 0 to 1.
    Figure& sheet(int columns, int rows, const std::function<SurfacePoint(float u, float v)>& at, const Paint& paint);

    /// Paints on the torso while on the chest, else on the head.
    Figure& spot(const Spot& spot, const Paint& paint);
    /// A patch of the same surface between two corners; at layer 0 it is the surface itself.
    Figure& panel(Vec2 from, Vec2 to, int layer, const Paint& paint);
    /// Covers the head down to `edge`, which gives the degrees up for 0 to 180 degrees round from the nose. Every other
    /// point of the edge hangs `jags` degrees lower.
    Figure& cap(const Curve& edge, float thickness, const Paint& paint, float jags = 0);

    /// In the chest's space.
    Vec3 onTorso(Vec2 at, float lift = 0) const;

    /// One garment, or everything for `Garment::Count`.
    MeshData shape(Garment garment) const;

private:
    int sides(int fine) const { return coarse_ ? std::max(4, fine * 3 / 5) : fine; }
    Figure& add(MeshData shape, const Paint& paint, const Place& place = {});
    SurfacePoint canvas(Vec2 at, int layer) const;
    Vec3 originOf(Joint joint) const;

    Build build_;
    /// How far the torso reaches out from its middle, by hundredths of its height.
    Curve torsoWidth_;
    bool coarse_;
    Joint joint_ = Joint::Body;
    bool mirrored_ = false;
    Garment garment_ = Garment::Other;
    std::array<MeshData, static_cast<int>(Garment::Count)> garments_;
};

/// How to make one person or thing.
struct Design {
    const char* name;
    void (*sculpt)(Figure&);
    Build build{};
};

/// Draws the design at `node`, or one garment of it. Its meshes are made once in a run.
MeshRenderer& addDesign(Node& node, const Design& design, Garment garment = Garment::Count);

}  // namespace blorvik
