#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/storage/settings.h"

namespace blorvik {

class GameControll;
class SaveGameManager;
struct XmlElement;

inline constexpr std::string_view kLevelSaveFile = "save.xml";
/// 1 asks the next level to start from the saved file.
inline const Setting<int> kLoadGame{"LoadGame", 0};

enum class ObjectType { item, door, switchable, puzzle, locks, triggerEvent };

/// Puts its node into the level's save. The component that its type names sits on the same node.
class ObjectSaveID : public Component {
public:
    int objectID;  ///< Unique in the level, except among the candidates of one item.
    ObjectType objectType;

    ObjectSaveID(int id, ObjectType type) : objectID(id), objectType(type) {}

    XmlElement GetElement() const;

private:
    void onCreate() override;
    void onDestroy() override;

    Ref<SaveGameManager> saveManager;
};

/// Two notes on the player's progress that a scene may keep. The rules and the save do without them.
class PlayerProgressSaver : public Component {
public:
    bool hasStoreroomkey = false;
    bool hasSleepingPiles = false;
};

/// Saves the level, and restores it when a game is continued. It shares a node with the `GameControll`, which must
/// come after the item randomisers and before the puzzle in the hierarchy, since that is the order they start in.
class SaveGameManager : public Component {
public:
    std::vector<Ref<ObjectSaveID>> objectsToSave;
    /// Says that the game to continue could not be read, once the player can play; its button closes it.
    Ref<Node> unreadableNotice;

    /// Saves and leaves the level. If the file cannot be written, the player is told and stays.
    void Save();
    /// False, with the level untouched, when the file is missing or damaged.
    bool Load();
    /// `root` must have passed the checks of `Load`.
    void LoadSceneData(const XmlElement& root);
    /// The element of the object at that index, or null.
    const XmlElement* CheckObjectID(int index, const XmlElement& root) const;
    void closeUnreadableNotice();

private:
    void onCreate() override;
    void onStart() override;
    bool isSound(const XmlElement& root) const;
    Routine tellUnreadable();

    Ref<GameControll> gameControll;
    std::string path;
};

}  // namespace blorvik
