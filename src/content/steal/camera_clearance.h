#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace blorvik {

class MeshRenderer;

/// Fades a model to a ghost while it stands between the camera and the player, so that neither a big creature nor a
/// crowd of rivals ever hides him, and brings it back once it is out of the way.
class GivesWayToTheCamera : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;

private:
    void onLateUpdate() override;
    bool standsInTheWay(const Vec3& eye, const Vec3& feet) const;
    void show(float alpha);

    float alpha_ = 1;
    std::vector<Material> looks_;  ///< As they were before it faded.
};

}  // namespace blorvik
