/*
 * Keeps the objective line and the passing messages, which other code reaches through the instance
 * set in onCreate. The two use separate texts, so a message never overwrites the objective.
 */
#include "escape/quests/quest_manager.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/lists.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace blorvik {
namespace {

constexpr float kInfoSeconds = 3;
// Indexed by the objective constants, so the order must match theirs: kDrink, 3, is the last.
constexpr std::array<std::string_view, 4> kObjectives{"Find Storeroom Key", "Find Sleeping Pills", "Find MainGate Key",
                                                      "Add Pills in Father's Drinks"};

}  // namespace

void QuestManager::onCreate() {
    if (!instance) instance = this;
}

std::string_view QuestManager::objectiveText(int index) {
    return hasIndex(kObjectives, index) ? kObjectives[index] : std::string_view{};
}

void QuestManager::CurrentQuest(int index) {
    const std::string_view line = objectiveText(index);
    questPanel->require<Animator>().play("questslide");
    if (!line.empty()) questText->setText(line);
}

// A second message 2 s after the first replaces its text but not its timer, so it shows for only 1
// s.
void QuestManager::InfoMessage(std::string_view message) {
    infoText->setText(message);
    infoText->node().setActive(true);
    // The earliest call would cancel the later ones anyway, and some callers come every frame.
    if (!hasPendingCall("OffInfo")) callLater("OffInfo", kInfoSeconds, &QuestManager::OffInfo);
}

void QuestManager::OffInfo() {
    infoText->node().setActive(false);
    cancelAllCalls();
}

void showInfo(std::string_view message) {
    if (QuestManager::instance) QuestManager::instance->InfoMessage(message);
}

}  // namespace blorvik
