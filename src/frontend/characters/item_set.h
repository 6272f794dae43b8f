#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

inline constexpr int kNoItem = -1;
/// The index of the item that is worn, whichever character is played.
inline const Setting<int> kCurrentStuff{"CurrentStuff", 0};

/// Something that a character can wear.
struct Itemd {
    Ref<Node> item;
    bool Unloacked = false;
    bool Free = false;  ///< Can be worn without being owned.
    int price = 0;

    bool isWearable() const { return Unloacked || Free; }
};

/// The items and weapons of one character model. Models whose nodes have the same name own the same items.
class CharacterStuffHandler : public Component {
public:
    std::vector<Itemd> Stuff;
    std::vector<Ref<Node>> Weapons;
    int CurrentIndex = kNoItem;  ///< The item on show.

    std::string GetHandlerKey() const;
    std::string GetItemUnlockKey(int itemIndex) const;
    void LoadUnlockStates();
    void SaveUnlockState(int itemIndex);
    void SaveAllUnlockStates();
    void Save(int index);
    /// Shows an item. Only one that may be worn is stored; any other is a preview.
    void ChangeStuff(int index);

    /// Null for an index outside the set.
    Itemd* itemAt(int index);

private:
    void onEnable() override;
    /// The item may be changed on another model meanwhile, and a grant stores the index of every handler that has one.
    void onDisable() override { CurrentIndex = kNoItem; }
    void show(int index);
};

}  // namespace blorvik
