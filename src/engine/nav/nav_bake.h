#pragma once

#include <span>

namespace blorvik {

struct Convex;
struct NavSettings;

inline constexpr unsigned short kOpenPolygon = 1;

/// The polygons under gate `i` carry the area `kFirstGateArea + i`.
inline constexpr size_t kFirstGateArea = 1;

/// Turns shapes into one Detour tile, which the caller must hand to a mesh that frees it. Empty if nothing is walkable.
std::span<unsigned char> bakeNavTile(const NavSettings& settings, std::span<const Convex> solids,
                                     std::span<const Convex> gates);

}  // namespace blorvik
