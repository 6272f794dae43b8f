#pragma once

#include "content/house/level.h"

namespace blorvik {
class QuestManager;
}

namespace blorvik::house {

/// A `QuestManager` with its line for short messages.
QuestManager& addQuestDisplay(const Hud& hud);
/// The objective, for a scene that has one.
void addObjectivePanel(const Hud& hud, QuestManager& quest);

}  // namespace blorvik::house
