#pragma once

#include "content/house/level.h"
#include "engine/physics/rigid_body.h"

namespace blorvik {
class Door;
class HintManager;
class Interact;
class Inventory;
class QuestManager;
}  // namespace blorvik

// What the steps of `addThings` share.
namespace blorvik::house {

class RoomCulling;

enum ItemId : int { kBookItem = 1, kStoreroomKeyItem, kPillsItem, kMainKeyItem, kCupItem };

/// The ids in the level's save. Saved games rely on them: add to the end of a range, and never reorder.
namespace saveId {
inline constexpr int kItems = 0;  ///< Plus the item's id.
inline constexpr int kDrink = 20;
inline constexpr int kPadlock = 21;
inline constexpr int kPrize = 22;
inline constexpr int kKeyRemark = 23;
inline constexpr int kTiles = 40;   ///< Plus the tile's own cell.
inline constexpr int kDoors = 100;  ///< Plus the index in `kDoorways`.
}  // namespace saveId

/// The level, and what its things are wired to.
struct Contents {
    Level& level;
    Node& things;  ///< Their parent.
    Inventory& inventory;
    Interact& interact;
    QuestManager& quest;
    HintManager& hints;
};

void addThingControls(const Contents& home);
void addToyPanels(const Contents& home);

/// Gives the storeroom's door and the gate.
struct LockedDoors {
    Ref<Door> storeroom, gate;
};
/// Hands `culling` the leaves that hide what lies behind them.
LockedDoors addDoors(Node& parent, RoomCulling& culling);

void addEscapeRoute(const Contents& home, const LockedDoors& doors);
void addPuzzle(const Contents& home);
void addToys(const Contents& home);

/// A node that the player can aim at once it has a collider.
Node& addUsable(Node& parent, std::string name, const Place& place);
/// A box that only rays meet. Make it larger than the thing, since a thumb aims roughly.
Collider& addAimBox(Node& node, Vec3 size, Vec3 center = Vec3{0});
/// A trigger that only the player sets off.
Node& addPlayerZone(Node& parent, std::string name, const Zone& zone);
/// Lets `shape`'s node fall and be thrown. It waits as a kinematic body, and never blocks the player.
RigidBody& addLooseBody(Collider& shape, float mass);
/// For a small thing, which is not drawn from rooms away.
MeshRenderer& addSmallModel(Node& node, ModelFunction model);
/// Sparkles that say "use me".
Node& addGlitter(Node& parent, Vec3 area, Vec3 at = Vec3{0});
/// A burst each time the node is shown. It begins hidden.
Node& addConfetti(Node& parent, Vec3 at);

/// `place`, moved up.
constexpr Place raised(Place place, float height) {
    place.at.y += height;
    return place;
}

}  // namespace blorvik::house
