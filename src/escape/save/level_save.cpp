#include "escape/save/level_save.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/xml.h"
#include "escape/doors/door.h"
#include "escape/doors/puzzle.h"
#include "escape/items/scene_events.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "services/device/toast.h"

namespace blorvik {
namespace {

constexpr std::string_view kRoot = "gen";
constexpr std::string_view kInstance = "instance";
constexpr std::string_view kLives = "lifes";

/// Everything that an element can hold. Each type of object uses some of it.
struct SavedState {
    Vec3 position{0};
    Vec3 angles{0};
    bool flag = false;  ///< A door's `locked`, a lock's `isOpen`, a trigger's `activated`.
    int doorState = 0;
    int locks = 0;
    int puzzleID = 0;
};

/// The file's layout: calls `field(attribute, value)` for each attribute after the id, in order.
void describe(ObjectType type, SavedState& state, const auto& field) {
    const auto position = [&] {
        field("x", state.position.x);
        field("y", state.position.y);
        field("z", state.position.z);
    };
    const auto pose = [&] {
        position();
        field("rx", state.angles.x);
        field("ry", state.angles.y);
        field("rz", state.angles.z);
    };

    switch (type) {
        case ObjectType::item: pose(); break;
        case ObjectType::door:
            field("locked", state.flag);
            field("state", state.doorState);
            field("locks", state.locks);
            break;
        case ObjectType::switchable: break;
        case ObjectType::puzzle:
            field("puzzleID", state.puzzleID);
            position();
            break;
        case ObjectType::locks:
            field("lockState", state.flag);
            pose();
            break;
        case ObjectType::triggerEvent: field("state", state.flag); break;
    }
}

/// Nothing if an attribute is missing or unusable.
std::optional<SavedState> readState(ObjectType type, const XmlElement& element) {
    SavedState state;
    bool complete = true;
    describe(type, state, [&]<class T>(std::string_view attribute, T& value) {
        const std::optional<T> stored = element.get<T>(attribute);
        complete &= stored.has_value();
        value = stored.value_or(value);
    });
    const bool possible = state.doorState >= Door::kClosed && state.doorState <= Door::kOpenB && state.locks >= 0;
    return complete && possible ? std::optional(state) : std::nullopt;
}

SavedState stateOf(ObjectType type, const Node& node) {
    SavedState state{.position = node.position(), .angles = eulerAnglesOf(node.rotation())};
    if (type == ObjectType::door) {
        const auto& door = node.require<Door>();
        state.flag = door.locked;
        state.doorState = door.state;
        state.locks = door.locksCount;
    }
    if (type == ObjectType::puzzle) state.puzzleID = node.require<PuzzleBlock>().ID;
    if (type == ObjectType::locks) state.flag = node.require<Lock>().isOpen;
    if (type == ObjectType::triggerEvent) state.flag = node.require<TriggerEvents>().activated;
    return state;
}

void apply(ObjectType type, const SavedState& state, Node& node) {
    switch (type) {
        case ObjectType::item:
            node.setPose(state.position, euler(state.angles));
            // One that was saved in the player's hand must not hang in the air.
            if (auto* body = node.get<RigidBody>()) body->setKinematic(false);
            break;
        case ObjectType::door: {
            auto& door = node.require<Door>();
            door.locked = state.flag;
            door.state = state.doorState;
            door.locksCount = state.locks;
            door.LoadState();
            break;
        }
        case ObjectType::switchable: break;
        case ObjectType::puzzle: node.setPosition(state.position).require<PuzzleBlock>().ID = state.puzzleID; break;
        case ObjectType::locks: {
            auto& lock = node.setPose(state.position, euler(state.angles)).require<Lock>();
            lock.isOpen = state.flag;
            lock.LoadState();
            break;
        }
        case ObjectType::triggerEvent: {
            auto& trigger = node.require<TriggerEvents>();
            trigger.activated = state.flag;
            trigger.LoadState();
            break;
        }
    }
}

/// Play never destroys these, and the level cannot do without them.
bool isFixture(ObjectType type) {
    return type == ObjectType::door || type == ObjectType::puzzle || type == ObjectType::locks;
}

std::optional<int> livesIn(const XmlElement& root) {
    const XmlElement* lives = root.child(kLives);
    return lives ? lives->textAsInt() : std::nullopt;
}

}  // namespace

void ObjectSaveID::onCreate() {
    saveManager = findComponent<SaveGameManager>();
    if (saveManager) saveManager->objectsToSave.emplace_back(this);
}

void ObjectSaveID::onDestroy() {
    if (saveManager) std::erase(saveManager->objectsToSave, this);
}

XmlElement ObjectSaveID::GetElement() const {
    XmlElement element{std::string(kInstance)};
    element.add("id", objectID);
    SavedState state = stateOf(objectType, node());
    describe(objectType, state, [&element](std::string_view attribute, auto value) { element.add(attribute, value); });
    return element;
}

void SaveGameManager::onCreate() {
    gameControll = node().require<GameControll>();
    path = (dataFolder().path() / kLevelSaveFile).string();
}

void SaveGameManager::onStart() {
    if (kLoadGame.get() != 1) return;
    if (dataFolder().exists(kLevelSaveFile) && Load()) {
        logInfo("GameLoaded!");
        return;
    }
    // The player chose to continue and gets a new game: say so, once, as a restart of this one is new too.
    kLoadGame.set(0);
    if (unreadableNotice) startRoutine(tellUnreadable());
}

Routine SaveGameManager::tellUnreadable() {
    // Not over the intro or the rating, which the player would tap away unread.
    const std::function<bool()> playing = [] {
        return !GameManger::instance || GameManger::instance->Player_Controller->isActive();
    };
    co_await nextFrame();  // For the hub to have begun the level.
    co_await until(playing);
    if (GameManger::instance) {
        GameManger::instance->pauseBehind(*unreadableNotice);
    } else {
        unreadableNotice->setActive(true);
    }
}

void SaveGameManager::closeUnreadableNotice() {
    if (GameManger::instance) {
        GameManger::instance->resumeFrom(*unreadableNotice);
    } else {
        unreadableNotice->setActive(false);
    }
}

void SaveGameManager::Save() {
    XmlElement root{std::string(kRoot)};
    for (const ObjectSaveID* object : objectsToSave) root.children.push_back(object->GetElement());
    root.children.push_back({std::string(kLives), std::to_string(gameControll->lifeCount)});

    if (!writeXml(kLevelSaveFile, root)) {
        if (ToastUtils::Instance) ToastUtils::Instance->showToast("The game could not be saved.");
        return;
    }
    logInfo("{}", path);
    gameControll->MainMenuExit(1);
    settings().flush();  // The file is no use without the flag that offers to continue.
}

bool SaveGameManager::Load() {
    if (!dataFolder().exists(kLevelSaveFile)) {
        logInfo("Save file not found!");
        return false;
    }
    const auto root = readXml(kLevelSaveFile, [this](const XmlElement& candidate) { return isSound(candidate); });
    if (root) LoadSceneData(*root);
    return root.has_value();
}

bool SaveGameManager::isSound(const XmlElement& root) const {
    if (root.name != kRoot || livesIn(root).value_or(0) < 1) return false;
    // An object is destroyed for having no element, so an id that cannot be read would cost the level a key or a door.
    const auto lacksID = [](const XmlElement& child) { return child.name == kInstance && !child.get<int>("id"); };
    if (std::ranges::any_of(root.children, lacksID)) return false;

    for (int index = 0; index < std::ssize(objectsToSave); ++index) {
        const XmlElement* element = CheckObjectID(index, root);
        const ObjectType type = objectsToSave[index]->objectType;
        if (element ? !readState(type, *element) : isFixture(type)) return false;
    }
    return true;
}

void SaveGameManager::LoadSceneData(const XmlElement& root) {
    gameControll->lifeCount = livesIn(root).value();
    logInfo("{}", gameControll->lifeCount);

    // By index, since an event that a restored object fires may register more objects.
    for (int index = 0; index < std::ssize(objectsToSave); ++index) {
        const ObjectSaveID& object = *objectsToSave[index];
        if (const XmlElement* element = CheckObjectID(index, root)) {
            apply(object.objectType, readState(object.objectType, *element).value(), object.node());
        } else {
            object.node().destroy();
        }
    }
}

const XmlElement* SaveGameManager::CheckObjectID(int index, const XmlElement& root) const {
    const int id = objectsToSave.at(index)->objectID;
    for (const XmlElement& child : root.children) {
        if (child.name == kInstance && child.get<int>("id") == id) return &child;
    }
    return nullptr;
}

}  // namespace blorvik
