#pragma once

#include <string_view>
#include <vector>

#include "steal/base/base_records.h"
#include "steal/base/player_base.h"

namespace blorvik {

/// The slots of the player's base that have a record under `key`, as they are stored.
inline std::vector<int> savedSlots(std::string_view key = BasedHandler::SAVE_KEY) {
    std::vector<int> slots;
    for (const auto& record : saveFile().load<CharacterSaveData>(key)) slots.push_back(record.slotIndex);
    return slots;
}

}  // namespace blorvik
