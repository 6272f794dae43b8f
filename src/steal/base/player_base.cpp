/*
 * Keeps the occupants of the player's base and their saved records in step: placing or removing an
 * object updates its record, and loading turns records back into objects. A record finds its place
 * by slot index, so the order of the slot lists is part of the saved data. Changes that belong
 * together with settings run inside saveTogether(), which collects their records in memory and
 * writes them once the change has run. Records still waiting in the settings at start go to the
 * save file before anything loads. holdsCars_ decides whether creatures or cars are saved and
 * loaded.
 */
#include "steal/base/player_base.h"

#include <map>
#include <optional>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/shown.h"
#include "engine/ui/text.h"
#include "steal/base/base_records.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

constexpr int kGroundFloorSlots = 20;
constexpr float kLoadedCreatureScale = 0.7F;
constexpr float kLoadedCarScale = 0.4F;
constexpr float kCashRegrowSeconds = 5;

int usableCount(const Slots& slots) {
    const int count = static_cast<int>(slots.size());
    // While the upper storey is shut, 30 slots count as 20 and 12 count as 12.
    return everySlotIsUsable() ? count : std::min(count, kGroundFloorSlots);
}

Slots usablePart(const Slots& slots) {
    return {slots.begin(), slots.begin() + usableCount(slots)};
}

/// Null for an index outside the list.
template <class T>
T* entryAt(const std::vector<Ref<T>>& list, int index) {
    return hasIndex(list, index) ? list[index].get() : nullptr;
}

int indexOf(const Slots& slots, const Node* slot) {
    const auto found = std::ranges::find(slots, slot);
    // The null test matters because a list may have empty entries, which a null slot would
    // otherwise match.
    return slot && found != slots.end() ? static_cast<int>(found - slots.begin()) : -1;
}

int usableIndexHolding(const Slots& slots, const Node& object) {
    for (int index = 0, count = usableCount(slots); index < count; ++index) {
        // Asks for containment, not for the direct parent, so an object nested deeper in the slot
        // is found too.
        if (slots[index] && object.isInside(*slots[index])) return index;
    }
    return -1;
}

std::string withoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    constexpr std::string_view kSpace = " \t\r\n";
    // Searches afresh after each removal, so "Bus(Clone)(Clone)" ends as "Bus".
    for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark)) name.erase(at, kMark.size());
    // In a blank name nothing is found, and npos + 1 wraps to 0, so the whole name is erased.
    name.erase(name.find_last_not_of(kSpace) + 1);
    return name.erase(0, name.find_first_not_of(kSpace));
}

CharacterSaveData recordOf(Node& object, std::string name, int slotIndex) {
    CharacterSaveData record{std::move(name), slotIndex, object.localPosition(), object.localRotation()};
    // An object with no creature in it keeps the record's defaults: owned, at the base, not
    // stealable, 0 collected.
    if (const auto* creature = object.getInChildren<BlorvikCharacter>()) {
        record.isOwned = creature->isOwned;
        record.isAtPlayerBase = creature->isAtPlayerBase;
        record.isStealAble = creature->IsStealAble;
        record.totalCollected = creature->totalCollected;
    }
    return record;
}

/// The records of a change that must reach the disk together with the settings, by key, while it is being made.
using HeldRecords = std::map<std::string, std::vector<CharacterSaveData>, std::less<>>;
// No value means that no change is under way; an empty map means that one is, but has touched no
// records yet.
RunStatic<std::optional<HeldRecords>> held;

/// The records that a change wrote to the settings and that the save file may not hold yet, as JSON.
const Setting<std::string> kPendingRecords{"PendingBaseRecords", ""};

std::vector<CharacterSaveData> currentRecords(std::string_view key) {
    // Inside a change its own earlier writes come first, so a second write to the same key builds
    // on the first instead of on the older file.
    if (*held) {
        if (const auto found = (*held)->find(key); found != (*held)->end()) return found->second;
    }
    return saveFile().load<CharacterSaveData>(key);
}

void storeRecords(std::string_view key, std::vector<CharacterSaveData> records) {
    if (*held) {
        (*held)->insert_or_assign(std::string(key), std::move(records));
    } else {
        saveFile().save(key, std::move(records));
    }
}

std::vector<CharacterSaveData> recordsWithout(std::string_view key, int slotIndex) {
    auto records = currentRecords(key);
    std::erase_if(records, [slotIndex](const CharacterSaveData& record) { return record.slotIndex == slotIndex; });
    return records;
}

void writeRecord(std::string_view key, const CharacterSaveData& record) {
    // Taking out the slot's old record first keeps one record per slot: saving into slot 3
    // replaces what slot 3 held.
    auto records = recordsWithout(key, record.slotIndex);
    records.push_back(record);
    storeRecords(key, std::move(records));
}

void eraseRecord(std::string_view key, int slotIndex) {
    // A key that neither the file nor the current change knows has nothing to erase, and no empty
    // list is stored for it.
    if (saveFile().has(key) || (*held && (*held)->contains(key))) storeRecords(key, recordsWithout(key, slotIndex));
}

std::string asJson(HeldRecords& lists) {
    RecordLists records;
    for (auto& [key, list] : lists) {
        for (CharacterSaveData& item : list) {
            SaveFields fields = SaveFields::into(records[key].emplace_back());
            item.describe(fields);
        }
    }
    return toJson(records);
}

/// Finishes a change that the settings took and the save file may not have, as when the game was killed between.
void savePendingRecords() {
    if (!settings().has(kPendingRecords.key())) return;
    // Text that cannot be parsed leaves the save file as it is; the entry is removed either way.
    if (const auto lists = parseRecordLists(kPendingRecords.get())) {
        for (const auto& [key, list] : *lists) {
            std::vector<CharacterSaveData> records;
            for (const Record& record : list) {
                SaveFields fields = SaveFields::from(record);
                records.emplace_back().describe(fields);
            }
            saveFile().save(key, std::move(records));
        }
    }
    // Comes after the saves, so a run that ends in between repeats them at the next start, with
    // the same result.
    kPendingRecords.remove();
    settings().flush();
}

}  // namespace

Node* firstFreeSlot(const Slots& slots) {
    // Any child makes a slot taken, and empty list entries are passed over.
    const auto free = std::ranges::find_if(slots, [](const Node* slot) { return slot && slot->childCount() == 0; });
    return free == slots.end() ? nullptr : free->get();
}

bool everySlotIsUsable() {
    return kMultiBaseUnlocked.get() == 1 || selectedMode() == WorldMode::GalaxyMultiStorey;
}

void saveTogether(const std::function<void()>& change) {
    if (*held) return change();  // Part of a larger change, which writes it.
    held->emplace();
    try {
        change();
    } catch (...) {
        // Drops the collected records and ends the held state; otherwise every later change would
        // pass for a nested one and never be written.
        held->reset();
        throw;
    }
    HeldRecords records = std::move(**held);
    // Ended before the writes below, so that records stored from now on go to the save file and
    // not into a map that has already been taken.
    held->reset();
    if (records.empty()) return settings().flush();

    // The settings go first and carry the records along, so that from this write on the change is whole on the disk.
    kPendingRecords.set(asJson(records));
    settings().flush();
    for (auto& [key, list] : records) saveFile().save(key, std::move(list));
    // The copy in the settings may go only after the lists have been handed to the save file.
    kPendingRecords.remove();
    settings().flush();
}

void openUpperStorey() {
    // Must precede the loading below, since recreate() turns down slots that are still shut.
    kMultiBaseUnlocked.set(1);
    settings().flush();
    // Its records were kept while it was shut, and its slots must not look free.
    if (BasedHandler* base = playerBase()) {
        // Both loads can be called: the one that does not fit holdsCars_ returns at once, and
        // slots that are already filled are left alone.
        base->LoadCharacter();
        base->LoadCars();
    }
}

void BasedHandler::onStart() {
    if (!isPlayerBase) return;
    // Has to run before the loads, which read the save file and not the settings.
    savePendingRecords();
    // Set before either load, as both test it.
    holdsCars_ = selectedMode() == WorldMode::Cars;
    if (holdsCars_) {
        LoadCars();
        return;
    }
    LoadCharacter();
    for (int index = 0; index < std::ssize(BlorvikCharSlot); ++index) {
        setShown(entryAt(cashGeneratedVisuals, index),
                 IsSlotIndexUsable(index, false) && IsCharacterPresentAtSlot(index));
    }
}

Slots BasedHandler::GetUsableCharacterSlots() const {
    return usablePart(BlorvikCharSlot);
}

Slots BasedHandler::GetUsableCarSlots() const {
    return usablePart(CarSlots);
}

bool BasedHandler::IsSlotIndexUsable(int slotIndex, bool forCars) const {
    return everySlotIsUsable() || (slotIndex >= 0 && slotIndex < usableCount(forCars ? CarSlots : BlorvikCharSlot));
}

bool BasedHandler::isUsableSlot(const Node* slot) const {
    const int index = indexOf(BlorvikCharSlot, slot);
    // The -1 of a node that is no character slot is turned away before its index is looked at
    // further.
    return index >= 0 && IsSlotIndexUsable(index, false);
}

bool BasedHandler::AreAllOccupied(const Slots& slots) {
    // Without the first test an empty list would count as full, because all_of is true for no
    // elements. A missing slot makes the answer false.
    return !slots.empty() &&
           std::ranges::all_of(slots, [](const Node* slot) { return slot && slot->childCount() > 0; });
}

bool BasedHandler::IsCharacterPresentAtSlot(int slotIndex) const {
    const Node* slot = entryAt(BlorvikCharSlot, slotIndex);
    return slot && slot->childCount() > 0;
}

int BasedHandler::GetSlotIndexForCharacter(const Node& object) const {
    return usableIndexHolding(BlorvikCharSlot, object);
}

int BasedHandler::GetSlotIndexForCar(const Node& object) const {
    return usableIndexHolding(CarSlots, object);
}

BlorvikCharacter* BasedHandler::GetFirstBlorvikCharacter() const {
    BlorvikCharacter* any = nullptr;
    for (Node* slot : BlorvikCharSlot) {
        auto* creature = slot ? slot->getInChildren<BlorvikCharacter>(Search::IncludeInactive) : nullptr;
        if (creature && creature->isOwned && creature->isAtPlayerBase) return creature;
        // Remembers the first creature of any kind as a fallback, for when no slot holds one that
        // is both owned and at the base.
        if (!any) any = creature;
    }
    return any;
}

void BasedHandler::saveOccupant(Node& object) {
    // Callers need not know the mode: holdsCars_ lets just one of the two calls write a record.
    SaveCharacter(object);
    SaveCar(object);
}

void BasedHandler::forgetOccupant(const Node& object) {
    RemoveCharacter(object);
    RemoveCar(object);
}

void BasedHandler::SaveCharacter(Node& character) {
    const auto* creature = character.get<BlorvikCharacter>();
    if (!creature) return;
    // Read from the direct parent, so the character must be put into its slot before this call.
    const int index = indexOf(BlorvikCharSlot, character.parent());
    if (index >= 0) logInfo("tghius ({})", character.parent()->path());
    if (!IsSlotIndexUsable(index, false)) return;
    logInfo("{}", creature->characterName);
    // With cars in the base the record is skipped, but the cash visual below is still shown.
    if (!holdsCars_) writeRecord(SAVE_KEY, recordOf(character, creature->characterName, index));
    OnCharacterPlacedInSlot(index);
}

void BasedHandler::SaveCar(Node& car) {
    const int index = GetSlotIndexForCar(car);
    // Cars are saved under their node's name without the clone marks, the name by which LoadCars()
    // looks up the template.
    if (holdsCars_ && index >= 0) writeRecord(SAVE_CARS_KEY, recordOf(car, withoutCloneMarks(car.name()), index));
}

void BasedHandler::RemoveCharacter(const Node& character) {
    // Call this while the character is still in its slot: both lookups go by its place in the
    // tree, and once it has moved they no longer find the slot.
    if (!holdsCars_) eraseRecord(SAVE_KEY, indexOf(BlorvikCharSlot, character.parent()));
    OnCharacterRemovedFromSlot(GetSlotIndexForCharacter(character));
}

void BasedHandler::RemoveCar(const Node& car) {
    if (holdsCars_) eraseRecord(SAVE_CARS_KEY, GetSlotIndexForCar(car));
}

bool BasedHandler::isBasedHaveanyCharacter() const {
    // Counts saved records, not objects in the scene, so creatures kept for a shut storey count as
    // well.
    return !saveFile().load<CharacterSaveData>(SAVE_KEY).empty();
}

const Template* BasedHandler::FindPrefabByName(std::string_view name) const {
    // The spawn manager only has to exist; the search itself goes through CharacterPrefabs.
    if (BlorvikCharactersSpawnManager::Instance) return findTemplate(CharacterPrefabs, name);
    logError("SpawnManager instance is null! Cannot find prefab for {}", name);
    return nullptr;
}

const Template* BasedHandler::FindCarPrefabByName(std::string_view name) const {
    return findTemplate(CarsPrefabs, name);
}

void BasedHandler::LoadCharacter() {
    if (holdsCars_) return;
    for (const CharacterSaveData& record : saveFile().load<CharacterSaveData>(SAVE_KEY)) {
        const Template* kind = FindPrefabByName(record.prefabName);
        if (!kind) {
            logWarning("Saved prefab not found for name '{}'. Skipping.", record.prefabName);
            // Only the object is left out: the record stays in the file until its slot is saved
            // again or cleared.
            continue;
        }
        logInfo("{}", kind->name);
        Node* object = recreate(*kind, record, false);
        const auto* creature = object ? object->getInChildren<BlorvikCharacter>() : nullptr;
        if (!creature) continue;
        logInfo("Blorvik character found: {}", creature->characterName);
        for (const bool flag : {record.isOwned, record.isAtPlayerBase}) logInfo("{}", flag ? "True" : "False");
        if (record.isOwned && record.isAtPlayerBase) OnCharacterPlacedInSlot(record.slotIndex);
    }
}

void BasedHandler::LoadCars() {
    if (!holdsCars_) return;
    for (const CarSaveData& record : saveFile().load<CarSaveData>(SAVE_CARS_KEY)) {
        if (const Template* kind = FindCarPrefabByName(record.prefabName)) {
            recreate(*kind, record, true);
        } else {
            logWarning("Saved car prefab not found for name '{}'. Skipping.", record.prefabName);
        }
    }
}

Node* BasedHandler::recreate(const Template& kind, const CharacterSaveData& record, bool asCar) const {
    Node* slot = entryAt(asCar ? CarSlots : BlorvikCharSlot, record.slotIndex);
    // Refusing filled slots lets the loads run a second time without doubling anyone.
    if (!slot || slot->childCount() > 0 || !IsSlotIndexUsable(record.slotIndex, asCar)) return nullptr;

    Node& object = spawn(kind, *slot);
    // Normalized because a stored rotation may have lost its unit length to rounding, which would
    // distort the object.
    object.setLocalPose(record.localPos, glm::normalize(record.localRot));
    // The scale is not part of the record, so it is set anew here: 0.7 for creatures, 0.4 for
    // cars.
    object.setLocalScale(asCar ? kLoadedCarScale : kLoadedCreatureScale);
    auto* creature = object.getInChildren<BlorvikCharacter>();
    if (!creature) return &object;

    creature->isOwned = record.isOwned;
    creature->isAtPlayerBase = record.isAtPlayerBase;
    creature->IsStealAble = record.isStealAble;
    creature->SetTotalCollected(record.totalCollected);
    if (record.isOwned && record.isAtPlayerBase) {
        // An owned creature at the base stands exactly on its slot, whatever pose was saved; the
        // saved pose remains for the others.
        object.setLocalPose(Vec3{0}, kNoRotation);
        setShown(creature->Collected, true);
        creature->standStill();
    }
    return &object;
}

bool BasedHandler::IsValidVisualIndex(int slotIndex) const {
    return entryAt(cashGeneratedVisuals, slotIndex) != nullptr;
}

void BasedHandler::OnCharacterPlacedInSlot(int slotIndex) {
    if (IsSlotIndexUsable(slotIndex, false)) setShown(entryAt(cashGeneratedVisuals, slotIndex), true);
}

void BasedHandler::OnCharacterRemovedFromSlot(int slotIndex) {
    // Hiding does not ask whether the slot is usable, as showing does.
    setShown(entryAt(cashGeneratedVisuals, slotIndex), false);
}

void BasedHandler::OnCharacterCashCollected(int slotIndex) {
    // Checked here because regrowCash() indexes the list directly.
    if (IsValidVisualIndex(slotIndex)) startRoutine(regrowCash(slotIndex));
}

Routine BasedHandler::regrowCash(int slotIndex) {
    setShown(cashGeneratedVisuals[slotIndex], false);
    co_await seconds(kCashRegrowSeconds);
    // The occupant may have been taken during the 5 seconds; then the cash stays hidden.
    if (IsCharacterPresentAtSlot(slotIndex)) setShown(cashGeneratedVisuals[slotIndex], true);
}

void MyBased::onTriggerEnter(Collider& other) {
    // The player test comes first, so other colliders do not use up the one delivery allowed until
    // the player leaves.
    if (!isPlayer(other) || std::exchange(once, true)) return;
    const MainPlayerRef& player = *MainPlayerRef::Instance;
    if (player.HaveBlorvikChar()) player.OnhandBlorvikchar->SetToEmptySloat();
}

void MyBased::onTriggerExit(Collider& other) {
    if (isPlayer(other)) once = false;
}

}  // namespace blorvik
