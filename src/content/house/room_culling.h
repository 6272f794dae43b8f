#pragma once

#include <array>
#include <vector>

#include "content/house/plan.h"
#include "engine/scene/component.h"

namespace blorvik {
class Door;
class MeshRenderer;
class Skybox;
}  // namespace blorvik

namespace blorvik::house {

/// Leaves out the rooms that a camera indoors cannot see into through any line of open doorways, and keeps what it sees
/// through openings, out of doors too, to the part of the picture that they take up.
class RoomCulling : public Component {
public:
    std::array<std::vector<Ref<MeshRenderer>>, RoomCount> surfaces;
    /// What lies out of doors, which from indoors shows only through the windows and the doorways out.
    std::vector<Ref<MeshRenderer>> outdoors;
    /// Which shows, like them, only through those.
    Ref<Skybox> sky;
    /// Takes the leaf in a doorway, of those in the plan, as it stands shut. While it is shut and still, nothing is
    /// seen through that doorway, so give only leaves that hide all that lies behind them.
    void addDoor(int doorway, Door& door);

private:
    struct Leaf {
        Ref<Door> door;
        Vec3 at{0};  ///< Where it stands shut.
        Quat turn = kNoRotation;
    };

    static bool isShut(const Leaf& leaf);
    void onLateUpdate() override;

    std::array<Leaf, std::size(kDoorways)> leaves_;
};

}  // namespace blorvik::house
