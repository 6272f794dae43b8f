#pragma once

#include <string_view>

#include "content/models/kit/model.h"
#include "engine/render/listed.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

// Small things that every corner of the steal world needs.
namespace blorvik {

class BoxCollider;
class Label3D;

/// A corner of the HUD that the world's signs keep out from under: words that would show beneath it on the screen,
/// where they could not be read, wait hidden until the player has turned them clear.
class KeepsSignsClear : public Listed<KeepsSignsClear> {};

/// Whether a rectangle in the xy plane of `board`, in its units times `scale`, shows under a corner of the HUD as it
/// was last laid out. The corners are taken a little larger, since the picture may have turned since.
bool liesUnderTheHud(const Node& board, const Area& face, float scale = 1);

/// Takes away the lettering below its node while the board would lie under the HUD.
class ClearOfTheHud : public Component {
public:
    explicit ClearOfTheHud(const Area& face) : face_(face) {}

private:
    void onLateUpdate() override;

    Area face_;
};

/// Lettering on a board of `size` metres that faces the place's +Z.
Label3D& addSignText(Node& parent, std::string_view text, const Place& place, Vec2 size, Color color = palette::kWhite);

/// A trigger that stands on its node and hears the player and the rivals.
BoxCollider& addZone(Node& node, Vec3 size);
/// Lets the camera slip past every collider at and below `node`.
void makeProps(Node& node);
/// A level patch that faces up. Of two that overlap, the higher `level` shows; add that one after the other, as a
/// detail on what it covers: merged scenery is drawn last to first, so what it covers is then never shaded.
void addPaving(Model& m, const Outline& outline, const Paint& paint, Vec3 at, int level = 1);

}  // namespace blorvik
