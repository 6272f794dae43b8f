/*
 * Keeps the list of collected items and the one current item, and makes the hand, the icons and
 * the quest follow them. New things pass through putInHand and makeCurrent; items that leave pass
 * through forgetCurrentItem, which clears the current item and refreshes the icons. An item that
 * is current but not in collectedItems is a book, and several methods rely on that.
 */
#include "escape/items/inventory.h"

#include <algorithm>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/shown.h"
#include "engine/ui/image.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {
namespace {

/// What collecting an item of this name shows and sets.
struct Meaning {
    std::string_view itemName;
    // Pointer to the Inventory member that holds the icon, so that one constant table can serve
    // any inventory.
    Ref<Node> Inventory::*icon;
    // Empty leaves the current objective as it is.
    std::optional<int> nextObjective;
};

constexpr Meaning kMeanings[] = {
    {"key", &Inventory::key_inv, objective::kPills},
    {"pills", &Inventory::sleeping_inv, objective::kMainKey},
    {"cup", &Inventory::cup_inv, std::nullopt},
    {"mainkey", &Inventory::key_inv, objective::kDrink},
};

// Null for a name outside the table: such an item is collected without an icon or an objective.
const Meaning* meaningOf(const Node& item) {
    const auto* found = std::ranges::find(kMeanings, item.require<Item>().itemName, &Meaning::itemName);
    return found == std::end(kMeanings) ? nullptr : found;
}

}  // namespace

void setLayerOfAll(Node& item, int layer) {
    item.visit([layer](Node& part) { part.setLayer(layer); });
}

void Inventory::onCreate() {
    if (DropButton) DropButton->setEnabled(false);
}

// The item joins the list before putInHand, because a book in the hand is dropped there and that
// already refreshes the icons and fires changed. In that case changed fires twice, the second time
// with the new item in place.
void Inventory::AddItem(int id, Node& item) {
    collectedItems.emplace_back(item);
    for (const Node* collected : collectedItems) logInfo("{}", collected->name());
    putInHand(id, item);
    AfterPickingItem();
    changed();
}

void Inventory::AddItem_Book(int id, Node& item) {
    putInHand(id, item);
    changed();
}

void Inventory::UseItem(Node& item) {
    makeCurrent(item.require<Item>().itemID, item);
    changed();
}

void Inventory::makeCurrent(int id, Node& item) {
    // Only the current item can be dropped, so a book left in the hand would block the view for good.
    const bool holdsBook = CurrentItem && std::ranges::find(collectedItems, CurrentItem) == collectedItems.end();
    // Dropping comes before the assignments below, since it clears CurrentItem and CurrentItemID.
    // Picking up the same book again does not drop it.
    if (holdsBook && CurrentItem != &item) DropItem();
    CurrentItemID = id;
    CurrentItem = item;
    // The item's own hand, which also plays its motions: the book's hand has none.
    const int record = GetDatabaseID(id);
    // An id without a record falls back to the first hand.
    currentHandPos = record < 0 ? 0 : database->Items[record].handPosID;
}

// makeCurrent must run first, as it chooses the hand used below. The body is made kinematic so
// that physics does not pull the item out of the hand.
void Inventory::putInHand(int id, Node& item) {
    makeCurrent(id, item);
    item.require<RigidBody>().setKinematic();
    if (GetDatabaseID(id) < 0) logWarning("The items database has no record for {} (id {})", item.name(), id);

    item.setParent(handsPos.at(currentHandPos));
    item.setLocalPose(Vec3{0}, kNoRotation);
    setLayerOfAll(item, itemCameraLayerID);
}

void Inventory::AfterPickingItem() {
    // The item stays a child of the hand but is hidden; DropItem shows it again.
    CurrentItem->setActive(false);
    au->playOnce(inv_open_sound);
    const Meaning* meaning = meaningOf(*CurrentItem);
    if (meaning && meaning->nextObjective) quest->CurrentQuest(*meaning->nextObjective);
    showIcons();
}

void Inventory::RemoveItem() {
    if (!CurrentItem) return;
    CurrentItem->destroy();
    forgetCurrentItem();
}

// Undoes putInHand: world layer, no parent, visible, and moved by physics again.
void Inventory::DropItem() {
    if (!CurrentItem) return;
    setLayerOfAll(*CurrentItem, itemLayerID);
    CurrentItem->setParent(nullptr);
    CurrentItem->setActive(true);
    CurrentItem->require<RigidBody>().setKinematic(false);
    forgetCurrentItem();
}

void Inventory::forgetCurrentItem() {
    // The erase needs CurrentItem, so it comes before the reset. For a book it finds nothing. No
    // other item becomes current in its place.
    std::erase(collectedItems, CurrentItem);
    CurrentItem = nullptr;
    CurrentItemID = kNoItem;
    if (DropButton) DropButton->setEnabled(false);
    showIcons();
    changed();
}

void Inventory::PlayItemAnim(std::string_view clip) {
    handsPos.at(currentHandPos)->require<ClipPlayer>().play(clip);
}

// Returns a position, not an id: with records of ids 7 and 3, asking for 3 gives 1.
int Inventory::GetDatabaseID(int id) const {
    const auto found = std::ranges::find(database->Items, id, &Database::id);
    return found == database->Items.end() ? -1 : static_cast<int>(found - database->Items.begin());
}

Node* Inventory::find(int id) const {
    for (Node* item : collectedItems) {
        if (item->require<Item>().itemID == id) return item;
    }
    return nullptr;
}

void Inventory::FallsAllInvetoryIcons() {
    for (const Meaning& meaning : kMeanings) setShown(this->*meaning.icon, false);
}

void Inventory::showIcons() {
    // Everything is hidden first because "key" and "mainkey" share an icon. With both collected,
    // losing one leaves the icon on for the other.
    FallsAllInvetoryIcons();
    for (const Node* item : collectedItems) {
        if (const Meaning* meaning = meaningOf(*item)) setShown(this->*meaning->icon, true);
    }
    // The panel depends on the list alone, so it also shows for items that have no icon.
    setShown(invetoryPanel, !collectedItems.empty());
}

}  // namespace blorvik
