/*
 * Works out the next step from what the inventory holds and which locks are open, not from the
 * order in which things happened. Each change to these schedules a review, which shows the step
 * only while it differs from the quest text. LockPrompt helps at the locks themselves, by putting
 * the needed item in use.
 */
#include "escape/quests/guide.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "escape/doors/door.h"
#include "escape/items/inventory.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {

void EscapeGuide::onStart() {
    // Deferred, since a key leaves the inventory before its door opens.
    const Action reviewSoon{this, [this] { callLater("review", 0, &EscapeGuide::review); }};
    inventory->changed.add(reviewSoon);
    drink->opened.add(reviewSoon);
    padlock->opened.add(reviewSoon);
    storeroom->unlocked.add(reviewSoon);
    reviewSoon();
}

void EscapeGuide::review() {
    const std::string_view line = nextStep();
    nextStepText->setText(line);
    nextStepPanel->setActive(quest->questText->text() != line);
}

// With the pills held, the drink still closed and the main key held, both searches are passed over
// and the answer is kDrink; without that key it is kMainKey.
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
    // Stay events repeat, so this stops once the right item is current.
    if (!concerns(other) || inventory->CurrentItemID == lock->needItem) return;
    if (Node* item = inventory->find(lock->needItem)) inventory->UseItem(*item);
}

}  // namespace blorvik
