#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace blorvik {

class BaseSecurityHandling;
class BlorvikCharacter;
class MakeItGolden;
struct CharacterSaveData;

using Slots = std::vector<Ref<Node>>;

/// The first slot without a child, or null.
Node* firstFreeSlot(const Slots& slots);
/// Whether the upper storey counts, by its unlock or by the mode.
bool everySlotIsUsable();

/// Runs `change`, which may store settings and place or remove creatures in the player's base, and writes both stored
/// files so that a kill at any moment leaves the whole change or none of it: the settings take the new records along,
/// and the next start of the base saves them if the save file did not get them.
void saveTogether(const std::function<void()>& change);

/// Makes every slot of the player's base usable for good, and brings back the creatures that the upper storey held.
void openUpperStorey();

/// Marks the pile of cash that shows while a slot holds a creature.
class cashGeneratedVisual : public Component {};

/// The player's base: its slots, and the save file that brings their creatures or cars back. It sits on the player.
///
/// A scene holds either creatures or cars, by the mode it started in, and touches only the records of that sort.
class BasedHandler : public Component {
public:
    static constexpr std::string_view SAVE_KEY = "BlorvikCharacters";
    static constexpr std::string_view SAVE_CARS_KEY = "SavedCars";

    Slots BlorvikCharSlot;                   ///< A slot is occupied when it has a child.
    Ref<Node> BasePos;                       ///< Where won creatures walk to.
    std::vector<Template> CharacterPrefabs;  ///< Each is named as its creature's characterName.
    Slots CarSlots;
    std::vector<Template> CarsPrefabs;
    Ref<BaseSecurityHandling> baseSecurityHandling;
    std::vector<Ref<cashGeneratedVisual>> cashGeneratedVisuals;  ///< By slot.
    bool isPlayerBase = false;
    std::vector<Ref<MakeItGolden>> BasesParts;

    Slots GetUsableCharacterSlots() const;
    Slots GetUsableCarSlots() const;
    bool IsSlotIndexUsable(int slotIndex, bool forCars) const;
    bool isUsableSlot(const Node* slot) const;
    static bool AreAllOccupied(const Slots& slots);
    bool AreUsableCharacterSlotsFull() const { return AreAllOccupied(GetUsableCharacterSlots()); }
    bool AreAllCharacterSlotsFull() const { return AreAllOccupied(BlorvikCharSlot); }
    bool AreUsableCarSlotsFull() const { return AreAllOccupied(GetUsableCarSlots()); }
    bool AreAllCarSlotsFull() const { return AreAllOccupied(CarSlots); }
    bool IsCharacterPresentAtSlot(int slotIndex) const;
    /// The usable slot that holds `object`, or -1.
    int GetSlotIndexForCharacter(const Node& object) const;
    int GetSlotIndexForCar(const Node& object) const;
    /// What a thief goes for: the first creature that the player owns, or else any.
    BlorvikCharacter* GetFirstBlorvikCharacter() const;

    /// Writes the record of whatever has come into a slot, creature or car.
    void saveOccupant(Node& object);
    /// Removes it again. Call it while `object` still sits in its slot.
    void forgetOccupant(const Node& object);
    void SaveCharacter(Node& character);
    void SaveCar(Node& car);
    void RemoveCharacter(const Node& character);
    void RemoveCar(const Node& car);
    /// Each recreates the records whose slot is empty.
    void LoadCharacter();
    void LoadCars();
    bool isBasedHaveanyCharacter() const;
    bool holdsCars() const { return holdsCars_; }
    const Template* FindPrefabByName(std::string_view name) const;
    const Template* FindCarPrefabByName(std::string_view name) const;

    bool IsValidVisualIndex(int slotIndex) const;
    void OnCharacterPlacedInSlot(int slotIndex);
    void OnCharacterRemovedFromSlot(int slotIndex);
    /// Takes the slot's cash away for a few seconds.
    void OnCharacterCashCollected(int slotIndex);

private:
    void onStart() override;

    /// Null when the record's slot cannot take it.
    Node* recreate(const Template& kind, const CharacterSaveData& record, bool asCar) const;
    Routine regrowCash(int slotIndex);

    bool holdsCars_ = false;
};

/// The trigger volume of the player's base: walking in with a creature banks it.
class MyBased : public Component {
private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool once = false;  ///< This visit has been handled.
};

}  // namespace blorvik
