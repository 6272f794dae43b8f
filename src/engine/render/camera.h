#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/lights.h"
#include "engine/render/view.h"

namespace blorvik {

inline constexpr const char* kMainCameraTag = "MainCamera";

/// Shows the scene from its node, looking along +Z.
class Camera : public Listed<Camera> {
public:
    Lens lens;
    int priority = 0;  ///< Of the live cameras the highest draws, and of equals the one enabled last.
    /// Nodes on these layers are drawn in front of the world, as things in the hand must be next to a wall.
    std::uint32_t foregroundLayers = 0;
    /// The full-screen pass: the name of a `.glsl` file in assets/shaders whose grade() every pixel of the world goes
    /// through. Empty for the usual one.
    std::string screenShader;

    View view(float aspect) const;
    /// In pixels from the screen's top-left corner; nothing for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 point, Vec2 screenSize) const;
};

/// The camera on an active node tagged "MainCamera", or null.
Camera* mainCamera();
/// The camera that draws, or null.
Camera* drawingCamera();

/// Keeps its node's +Z pointing at a target, after everything else has moved.
class LookAtConstraint : public Component {
public:
    Ref<Node> target;      ///< Without one, the camera that draws.
    bool upright = false;  ///< Turn about the vertical only.

private:
    void onLateUpdate() override;
};

/// A small studio for showing models in the UI. What lies below its node is left out of the world, and drawn into a
/// picture of its own with a clear background.
class Stage : public Listed<Stage> {
public:
    Vec3 eye{0, 1.3F, -4.5F};  ///< In the node's space, like `target`.
    Vec3 target{0, 1, 0};
    Lens lens{.fieldOfView = 30, .farPlane = 60};
    Lighting lighting;
    Vec3 sunDirection{0.45F, -0.6F, 0.65F};  ///< The way the light travels, in the node's space.

    View view(float aspect) const;
};

/// The stage that `node` stands on, or null for the world.
const Stage* stageOf(const Node& node);

}  // namespace blorvik
