/*
 * Builds a player model and lists its items with their prices in the handler on its root.
 */
#include "content/characters/dressed_player.h"

#include "content/models/people/gear.h"
#include "engine/scene/node.h"
#include "frontend/characters/item_set.h"

namespace blorvik {

CharacterModel addDressedPlayer(Node& parent, int index) {
    CharacterModel model = addPlayerModel(parent, index);
    auto& handler = model.root->add<CharacterStuffHandler>();
    // Items and prices are matched by index alone, so both must keep the same order.
    for (int i = 0; i < kItemCount; ++i) {
        const int price = kWearableItems[i].price;
        handler.Stuff.push_back({.item = model.items[i], .Free = price == 0, .price = price});
    }
    handler.Weapons = model.weapons;
    return model;
}

}  // namespace blorvik
