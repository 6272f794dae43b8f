/*
 * Writes records into the save file, one for each slot from 0 up, for a scene started later to
 * load.
 */
#include "support/stocked_base.h"

#include "content/models/creatures/creature_kinds.h"
#include "steal/base/base_records.h"
#include "steal/base/player_base.h"

namespace blorvik {
namespace {

void storeRecords(std::string_view key, std::span<const CreatureKind> kinds, int count) {
    std::vector<CharacterSaveData> records;
    // Three kinds and five slots give kinds 0, 1, 2, 0, 1. The kinds must not be empty unless
    // count is 0, as the remainder divides by their number.
    for (int i = 0; i < count; ++i) records.push_back({.prefabName = kinds[i % kinds.size()].name, .slotIndex = i});
    saveFile().save(key, records);
}

}  // namespace

void stockBase(int count) {
    storeRecords(BasedHandler::SAVE_KEY, commonCreatures(), count);
}

void stockBaseWithCars(int count) {
    storeRecords(BasedHandler::SAVE_CARS_KEY, carKinds(), count);
}

}  // namespace blorvik
