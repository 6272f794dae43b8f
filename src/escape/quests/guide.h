#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace blorvik {

class Door;
class Inventory;
class Lock;
class QuestManager;
class Text;

/// Names the next step whenever that is not the objective. The objective follows the last thing collected, so it
/// misleads after a load, a drop or a find out of order, and it says nothing of the way out.
class EscapeGuide : public Component {
public:
    static constexpr std::string_view kLastObjective = "Escape Through the Gate";

    Ref<Inventory> inventory;
    Ref<QuestManager> quest;
    Ref<Node> nextStepPanel;
    Ref<Text> nextStepText;
    Ref<Door> storeroom;
    Ref<Lock> drink;    ///< Opens to the pills.
    Ref<Lock> padlock;  ///< Opens to the main key.

private:
    void onStart() override;
    void review();
    std::string_view nextStep() const;
};

/// A trigger around a lock. A lock only takes the current item, so this makes the right one current while the player
/// stands here with it, and says what to do.
class LockPrompt : public Component {
public:
    Ref<Inventory> inventory;
    Ref<Lock> lock;
    std::string withItem, withoutItem;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    bool concerns(const Collider& other) const;
};

}  // namespace blorvik
