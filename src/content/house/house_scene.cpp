#include "content/house/house_scene.h"

#include "content/house/building.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

/// Looks into the bedroom from where the player starts.
void addFixedCamera(Node& root) {
    Place eye = house::kPlayerStart;
    eye.at.y += 1.3F;
    addChild(root, "Camera", eye).setTag(kMainCameraTag).add<Camera>().lens.fieldOfView = 62;
}

}  // namespace

void buildHouseScene(Node& root) {
    [[maybe_unused]] const house::Building building = house::addBuilding(root);
    addFixedCamera(root);
}

}  // namespace blorvik
