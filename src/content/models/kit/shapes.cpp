/*
 * Builds meshes from formulas. Most shapes hand `surface` a function that gives a position and a
 * normal for each point of a grid, and `surface` joins the points into triangles; `cone` gets
 * there through `lathe` and `capsule` through `tube`. `extrusion` cuts its two faces with
 * `triangulate` and uses `surface` just for the walls. All triangles go through `addTriangle`,
 * which relies on the normals to wind them, so a wrong normal turns a face round. `addShape`
 * finally appends a shape to a model and paints only the vertices it added.
 */
#include "content/models/kit/shapes.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace blorvik {
namespace {

/// Winds the triangle by its normals, and drops one without area, as at a pole.
void addTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (lengthSquared(facing) < 1e-13F) return;
    if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// The index of the row or column at `t`, of `steps` in all.
int stepAt(float t, std::size_t steps) {
    // Undoes the division by `steps` in `surface`. Rounding matters, as the product can land just
    // below the whole number and a plain cast would then pick the step before.
    return static_cast<int>(std::lround(t * static_cast<float>(steps)));
}

Vec2 aroundCircle(float turns) {
    // Starts at (0, 1) and reaches (1, 0) after a quarter turn.
    return {std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
}

float crossOf(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts a counter-clockwise outline into triangles by clipping one ear after another.
std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the corners refused in a row. A full round without an ear ends the loop, so
    // an outline that crosses itself gives fewer triangles, not an endless loop. A simple outline
    // of 4 corners gives 2 triangles.
    for (std::size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::uint32_t before = left[(i + left.size() - 1) % left.size()], after = left[(i + 1) % left.size()];
        const Vec2 a = outline[before], b = outline[left[i]], c = outline[after];
        const auto inside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Compared by position, not by index, so another corner on the same spot does not
            // block the ear. A point on an edge does block it.
            return p != a && p != b && p != c && crossOf(b - a, p - a) >= 0 && crossOf(c - b, p - b) >= 0 &&
                   crossOf(a - c, p - c) >= 0;
        };
        if (crossOf(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {before, left[i], after});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

}  // namespace

// Both counts must be at least 1, as they are divided by. The last column has its own vertices
// even where it meets the first: 4 columns and 2 rows make 5 by 3, or 15 vertices.
MeshData surface(int columns, int rows, const std::function<SurfacePoint(float, float)>& at) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const SurfacePoint point = at(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            mesh.vertices.push_back({point.position, unitOrZero(point.normal)});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto low = static_cast<std::uint32_t>(row * (columns + 1) + column);
            const auto high = low + columns + 1;
            addTriangle(mesh, low, low + 1, high + 1);
            addTriangle(mesh, low, high + 1, high);
        }
    }
    return mesh;
}

MeshData lathe(const std::vector<Vec2>& profile, int sides) {
    const int last = static_cast<int>(profile.size()) - 1;
    return surface(sides, last, [&](float u, float v) {
        const int i = stepAt(v, last);
        const Vec2 point = profile[i];
        // The sum of the directions into and out of the point, turned a quarter below to face
        // outwards when the profile goes up the outside. At either end, or beside a repeated
        // point, one of the two is zero and the other alone decides.
        const Vec3 along = unitOrZero({point - profile[std::max(i - 1, 0)], 0}) +
                           unitOrZero({profile[std::min(i + 1, last)] - point, 0});
        const Vec2 out = aroundCircle(u);
        return SurfacePoint{{out.x * point.x, point.y, out.y * point.x}, {out.x * along.y, -along.x, out.y * along.y}};
    });
}

MeshData ellipsoid(Vec3 radii, int sides) {
    return surface(sides, std::max(3, (sides + 2) / 2), [radii](float u, float v) {
        const Vec2 out = aroundCircle(u), ring = aroundCircle(v / 2);
        const Vec3 direction(out.x * ring.x, -ring.y, out.y * ring.x);
        // Dividing by the radii, not multiplying, keeps the normal upright to a stretched surface.
        // No radius may be 0.
        return SurfacePoint{direction * radii, direction / radii};
    });
}

MeshData cone(float bottomRadius, float topRadius, float height, int sides) {
    // The rims are listed twice so that they stay sharp: the first `foot` takes its normal from
    // the base, the second from the side. The band between the two has no area and is dropped.
    const Vec2 foot(bottomRadius, 0), top(topRadius, height);
    return lathe({{0, 0}, foot, foot, top, top, {0, height}}, sides);
}

MeshData roundedBox(Vec3 size, float radius, int steps) {
    const Vec3 half = size / 2.0F;
    radius = std::min({radius, half.x, half.y, half.z});
    // A ball cut into its eight octants, which are pulled apart.
    const int perQuarter = steps + 1;
    // Each quarter has its own first and last column, and the gap between two quarters becomes a
    // flat side. The extra row makes room for the centres of the bottom and top. With 2 steps
    // there are 12 columns and 7 rows, so 6 rings between the two centres.
    const int columns = 4 * perQuarter, rows = 2 * perQuarter + 1;
    return surface(columns, rows, [=](float u, float v) {
        const int column = stepAt(u, columns) % columns, row = stepAt(v, rows);
        const int quarter = column / perQuarter;
        const int ring = std::clamp(row - 1, 0, rows - 2), upper = ring / perQuarter;
        const Vec2 out = aroundCircle((quarter + static_cast<float>(column % perQuarter) / steps) / 4);
        const Vec2 rise = aroundCircle((upper + static_cast<float>(ring % perQuarter) / steps) / 4);
        const Vec3 normal(out.x * rise.x, -rise.y, out.y * rise.x);
        // The signs choose the octant. A box 2 across with a radius of 0.25 has its octants
        // centred 0.75 from the middle on each axis.
        Vec3 corner(quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
        if (row == 0 || row == rows) corner.x = corner.z = 0;
        return SurfacePoint{corner * (half - radius) + normal * radius, normal};
    });
}

MeshData torus(float radius, float thickness, int sides, int crossSides) {
    return surface(sides, crossSides, [=](float u, float v) {
        const Vec2 out = aroundCircle(u), round = aroundCircle(v);
        const Vec3 normal(out.x * round.y, round.x, out.y * round.y);
        return SurfacePoint{Vec3(out.x, 0, out.y) * radius + normal * thickness, normal};
    });
}

MeshData tube(const std::vector<TubePoint>& points, int sides) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> ahead, across;
    for (int i = 0; i <= last; ++i) {
        ahead.push_back(unitOrZero(points[std::min(i + 1, last)].position - points[std::max(i - 1, 0)].position));
        // Carried on from the last ring, so that the rod does not twist.
        const Vec3 guess = i > 0 ? across.back() : std::abs(ahead[0].x) < 0.9F ? kRight : kUp;
        // Takes away the part of the guess that runs along the path, which leaves a direction
        // square to it. The first guess is up instead of right if the path starts within about 26
        // degrees of the X axis, where too little would remain.
        across.push_back(unitOrZero(guess - ahead[i] * glm::dot(guess, ahead[i])));
    }
    const int capRows = sides > 5 ? 2 : 1;
    const int rows = last + 2 * capRows;
    return surface(sides, rows, [&](float u, float v) {
        const int row = stepAt(v, rows) - capRows;
        const int i = std::clamp(row, 0, last);
        // `row - i` is 0 along the path and differs only in the caps, where it turns the normal by
        // up to a quarter, from sideways to straight along the path. The outermost rings thus
        // shrink to a point.
        const Vec2 out = aroundCircle(u), cap = aroundCircle(static_cast<float>(row - i) / (4 * capRows));
        const Vec3 normal = (across[i] * out.x + glm::cross(ahead[i], across[i]) * out.y) * cap.y + ahead[i] * cap.x;
        return SurfacePoint{points[i].position + normal * points[i].radius, normal};
    });
}

MeshData capsule(Vec3 from, Vec3 to, float radius, int sides) {
    return tube({{from, radius}, {to, radius}}, sides);
}

MeshData extrusion(std::vector<Vec2> outline, float depth) {
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) area += crossOf(outline[i], outline[(i + 1) % count]);
    // A negative sum means clockwise, which `triangulate` would refuse corner by corner.
    if (area < 0) std::ranges::reverse(outline);

    MeshData mesh;
    const std::vector<std::uint32_t> face = triangulate(outline);
    for (const float side : {-1.0F, 1.0F}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2 point : outline) mesh.vertices.push_back({{point, side * depth / 2}, {0, 0, side}});
        for (std::size_t i = 0; i < face.size(); i += 3) {
            addTriangle(mesh, first + face[i], first + face[i + 1], first + face[i + 2]);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = outline[i], edge = outline[(i + 1) % count] - from;
        const auto wall = [&](float u, float v) {
            // Points outwards because the outline now runs counter-clockwise: an edge towards +X
            // along the bottom gets a normal towards -Y. Each wall has its own vertices, so the
            // edges stay sharp.
            return SurfacePoint{{from + edge * u, (v - 0.5F) * depth}, {edge.y, -edge.x, 0}};
        };
        mesh.append(surface(1, 1, wall), Mat4(1));
    }
    return mesh;
}

std::vector<Vec2> starOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(aroundCircle(static_cast<float>(i) / (2 * points)) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

void addShape(MeshData& model, const MeshData& shape, const Paint& paint, const Mat4& transform, int joint) {
    const std::size_t first = model.vertices.size();
    model.append(shape, transform);
    // Borrows the colour conversion to turn gloss and glow into bytes, read back from red and
    // green.
    const Rgba8 finish = toRgba8({paint.gloss, paint.glow, 0, 0});
    for (Vertex& vertex : std::span(model.vertices).subspan(first)) {
        vertex.color = toRgba8(paint.color);
        vertex.gloss = finish.r;
        vertex.glow = finish.g;
        vertex.pattern = paint.pattern;
        vertex.joint = static_cast<std::uint8_t>(joint);
    }
}

}  // namespace blorvik
