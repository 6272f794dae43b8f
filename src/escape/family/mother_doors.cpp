#include "escape/family/mother_doors.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "escape/doors/door.h"
#include "escape/family/mother.h"
#include "escape/level/delayed_step.h"

namespace blorvik {
namespace {

constexpr float kReach = 0.5F;
constexpr float kOpenSeconds = 2;

bool isClosed(const DoorSiders& side) {
    return side.genDoor->state == Door::kClosed;
}

}  // namespace

void MotherDoors::CheckAndOpenDoor() {
    const Node& head = *mother_.head;
    const auto hit = raycast(head.position() + kDown, head.forward(), kReach, mother_.doorsLayer);
    DoorSiders* side = hit ? hit->collider->node().get<DoorSiders>() : nullptr;
    if (!side || !isClosed(*side)) return;

    side->InteractWithDoor("Enemy");
    if (isClosed(*side)) return;  // It is still swinging shut.
    opendoors.emplace_back(side);
    runLater(mother_, "closedoor", kOpenSeconds, [this] { closedoor(); });
}

void MotherDoors::closedoor() {
    // The player may have shut one already, and a second push would open it again.
    for (DoorSiders* side : opendoors) {
        if (side && !isClosed(*side)) side->InteractWithDoor("Enemy");
    }
    opendoors.clear();
}

}  // namespace blorvik
