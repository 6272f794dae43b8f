#pragma once

#include <array>
#include <vector>

#include "content/house/plan.h"
#include "engine/scene/component.h"

namespace blorvik {
class MeshRenderer;
}

namespace blorvik::house {

/// Leaves out the rooms that a camera indoors cannot see into through any line of doorways, open or shut.
class RoomCulling : public Component {
public:
    std::array<std::vector<Ref<MeshRenderer>>, RoomCount> surfaces;

private:
    void onLateUpdate() override;
};

}  // namespace blorvik::house
