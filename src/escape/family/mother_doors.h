#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace blorvik {

class DoorSiders;
class Enemy;

/// Opens the doors in the mother's way, and closes them behind her.
class MotherDoors {
public:
    explicit MotherDoors(Enemy& mother) : mother_(mother) {}

    void CheckAndOpenDoor();

private:
    void closedoor();

    Enemy& mother_;
    std::vector<Ref<DoorSiders>> opendoors;
};

}  // namespace blorvik
