#include "escape/quests/guide.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "escape/doors/door.h"
#include "escape/items/inventory.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {
namespace {

/// Lets the slide of the line that a find has set play out first.
constexpr float kReviewSeconds = 1;

}  // namespace

void EscapeGuide::onStart() {
    const Action reviewSoon{this, [this] { reviewIn(kReviewSeconds); }};
    inventory->changed.add(reviewSoon);
    drink->opened.add(reviewSoon);
    padlock->opened.add(reviewSoon);
    reviewIn(0);
}

void EscapeGuide::reviewIn(float seconds) {
    cancelAllCalls();
    callLater("review", seconds, &EscapeGuide::review);
}

void EscapeGuide::review() {
    const std::string_view line = nextStep();
    if (quest->questText->text() != line) quest->announce(line);
}

std::string_view EscapeGuide::nextStep() const {
    if (!drink->isOpen && !inventory->find(drink->needItem)) {
        const bool shutOut = storeroom->locked && !inventory->find(storeroom->keyID);
        return QuestManager::objectiveText(shutOut ? objective::kStoreroomKey : objective::kPills);
    }
    if (!padlock->isOpen && !inventory->find(padlock->needItem))
        return QuestManager::objectiveText(objective::kMainKey);
    return drink->isOpen ? kLastObjective : QuestManager::objectiveText(objective::kDrink);
}

bool LockPrompt::concerns(const Collider& other) const {
    return !lock->isOpen && other.node().hasTag("Player");
}

void LockPrompt::onTriggerEnter(Collider& other) {
    if (concerns(other)) showInfo(inventory->find(lock->needItem) ? withItem : withoutItem);
}

void LockPrompt::onTriggerStay(Collider& other) {
    if (!concerns(other) || inventory->CurrentItemID == lock->needItem) return;
    if (Node* item = inventory->find(lock->needItem)) inventory->UseItem(*item);
}

}  // namespace blorvik
