#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace blorvik {

class AudioSource;
class Image;
class QuestManager;

/// Something that the player can collect. Its node also needs a rigid body, for when it is dropped.
class Item : public Component {
public:
    int itemID = -1;
    std::string itemName;  ///< "key", "pills", "cup" and "mainkey" have an icon, and all but the cup an objective.
    Sound pickupSound;
};

/// Moves a thing with all its parts between the layer of the hand and that of the world.
void setLayerOfAll(Node& item, int layer);

/// Which hand holds one kind of item.
struct Database {
    std::string name;
    int id = -1;
    int handPosID = 0;
};

/// The level's kinds of item.
class ItemsDatabase : public Component {
public:
    std::vector<Database> Items;
};

/// What the player has collected, and which of it is at hand.
class Inventory : public Component {
public:
    static constexpr int kNoItem = -1;

    std::vector<Ref<Node>> handsPos;
    int currentHandPos = 0;
    Ref<ItemsDatabase> database;
    int CurrentItemID = kNoItem;
    Ref<Node> CurrentItem;                  ///< What locks test and `DropItem` lets go of.
    std::vector<Ref<Node>> collectedItems;  ///< Oldest first; they are hidden, and their icons stand for them.
    int itemCameraLayerID = 0;
    int itemLayerID = 0;

    Ref<Image> DropButton;
    Ref<Node> invetoryPanel, key_inv, sleeping_inv, cup_inv;
    Ref<QuestManager> quest;
    Ref<AudioSource> au;
    Sound inv_open_sound;
    Event<> changed;  ///< After an item came, went or became the current one.

    void AddItem(int id, Node& item);
    /// Holds the book in view. It is not collected, and falls when something else becomes the current item.
    void AddItem_Book(int id, Node& item);
    void UseItem(Node& item);
    /// Uses the current item up.
    void RemoveItem();
    void DropItem();
    void PlayItemAnim(std::string_view clip);
    /// The index of the record, or -1.
    int GetDatabaseID(int id) const;
    void AfterPickingItem();
    void FallsAllInvetoryIcons();

    /// The first collected item with that id, or null.
    Node* find(int id) const;

private:
    void onCreate() override;
    void makeCurrent(int id, Node& item);
    void putInHand(int id, Node& item);
    void forgetCurrentItem();
    void showIcons();
};

}  // namespace blorvik
