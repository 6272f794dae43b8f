/*
 * Defines one saved record, shared by creatures and cars, whose single field list serves both
 * reading and writing.
 */
#pragma once

#include <string>

#include "engine/storage/save_file.h"

namespace blorvik {

/// What the save file holds of one occupied slot of the player's base.
struct CharacterSaveData {
    std::string prefabName;
    // -1 stands for no slot; real slots count from 0.
    int slotIndex = -1;
    Vec3 localPos{0};
    Quat localRot = kNoRotation;
    bool isOwned = true;
    bool isAtPlayerBase = true;
    bool isStealAble = false;
    float totalCollected = 0;

    // These names are the stored format: a renamed key no longer matches what existing saves hold.
    void describe(SaveFields& field) {
        field("prefabName", prefabName);
        field("slotIndex", slotIndex);
        field("localPos", localPos);
        field("localRot", localRot);
        field("isOwned", isOwned);
        field("isAtPlayerBase", isAtPlayerBase);
        field("isStealAble", isStealAble);
        field("totalCollected", totalCollected);
    }
};

using CarSaveData = CharacterSaveData;

}  // namespace blorvik
