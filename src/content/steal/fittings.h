#pragma once

#include <string_view>

#include "content/models/kit/model.h"

// Small things that every corner of the steal world needs.
namespace blorvik {

class BoxCollider;
class Label3D;

/// Lettering on a board of `size` metres that faces the place's +Z.
Label3D& addSignText(Node& parent, std::string_view text, const Place& place, Vec2 size, Color color = palette::kWhite);

/// A trigger that stands on its node and hears the player and the rivals.
BoxCollider& addZone(Node& node, Vec3 size);
/// Lets the camera slip past every collider at and below `node`.
void makeProps(Node& node);
/// A level patch that faces up. Of two that overlap, the higher `level` shows; add that one first, and what it
/// covers is never shaded.
void addPaving(Model& m, const Outline& outline, const Paint& paint, Vec3 at, int level = 1);

}  // namespace blorvik
