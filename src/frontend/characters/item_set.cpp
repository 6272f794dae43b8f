/*
 * Shows one item of a character model at a time, and stores which items are unlocked and which one
 * is worn. Enabling reads the unlock flags first and then shows the worn item. The flags are
 * stored under the node's name, while the worn index is shared by every handler.
 */
#include "frontend/characters/item_set.h"

#include <fmt/format.h>

#include "engine/core/lists.h"
#include "frontend/panels.h"

namespace blorvik {

void CharacterStuffHandler::onEnable() {
    LoadUnlockStates();
    show(kCurrentStuff.get());
}

std::string CharacterStuffHandler::GetHandlerKey() const {
    return "StuffHandler_" + node().name();
}

std::string CharacterStuffHandler::GetItemUnlockKey(int itemIndex) const {
    // On a node named "Boy", item 2 gives "StuffHandler_Boy_Item_2_Unlocked", so renaming the node
    // loses its stored unlocks.
    return fmt::format("{0}_Item_{1}_Unlocked", GetHandlerKey(), itemIndex);
}

void CharacterStuffHandler::LoadUnlockStates() {
    for (int i = 0; i < std::ssize(Stuff); ++i) {
        // The flag already in Stuff is the default, so an item without a stored key keeps it.
        Stuff[i].Unloacked = settings().getInt(GetItemUnlockKey(i), Stuff[i].Unloacked ? 1 : 0) == 1;
    }
}

void CharacterStuffHandler::SaveUnlockState(int itemIndex) {
    const Itemd* item = itemAt(itemIndex);
    if (!item) return;
    settings().set(GetItemUnlockKey(itemIndex), item->Unloacked ? 1 : 0);
    settings().flush();
}

void CharacterStuffHandler::SaveAllUnlockStates() {
    for (int i = 0; i < std::ssize(Stuff); ++i) SaveUnlockState(i);
}

void CharacterStuffHandler::Save(int index) {
    kCurrentStuff.set(index);
}

void CharacterStuffHandler::ChangeStuff(int index) {
    show(index);
    const Itemd* item = itemAt(index);
    if (!item || !item->isWearable()) return;
    Save(index);
    SaveUnlockState(index);
}

Itemd* CharacterStuffHandler::itemAt(int index) {
    return hasIndex(Stuff, index) ? &Stuff[index] : nullptr;
}

void CharacterStuffHandler::show(int index) {
    CurrentIndex = index;
    // An index outside the set, such as kNoItem, hides every item.
    for (int i = 0; i < std::ssize(Stuff); ++i) setShown(Stuff[i].item, i == index);
}

}  // namespace blorvik
