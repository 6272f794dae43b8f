#pragma once

#include <vector>

#include "content/house/plan.h"
#include "engine/scene/component.h"

namespace blorvik {
class MeshRenderer;
}

namespace blorvik::house {

// No sun gets indoors to throw shadows, so soft patches are laid on the floor instead.

/// A dark patch under `bounds` that fades out all round.
MeshData contactShadow(const Bounds& bounds);
void addShadowPatches(Node& parent, MeshData patches);
/// One that follows somebody about.
void addFootShadow(Node& feet, float radius = .25F);

/// Dims a room while its node, which holds the room's lamps, is inactive. The daylight that fills the house would
/// otherwise leave a light switch little to do.
class RoomLight : public Component {
public:
    std::vector<Ref<MeshRenderer>> surfaces;

private:
    void onEnable() override { tint({}); }
    void onDisable() override { tint({.56, .56, .72}); }
    void tint(Color color);
};

/// Switches off a room's furniture and lamps while the camera is on the other storey. The renderer does not
/// know that a floor hides them, and their light would shine through it.
class StoreyCulling : public Component {
public:
    bool upstairs = false;
    std::vector<Ref<Component>> contents;

private:
    void onLateUpdate() override;

    bool hidden_ = false;
};

}  // namespace blorvik::house
