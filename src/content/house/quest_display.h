#pragma once

#include "content/house/level.h"

namespace blorvik {
class EscapeGuide;
class QuestManager;
}  // namespace blorvik

namespace blorvik::house {

/// A `QuestManager` with its line for short messages.
QuestManager& addQuestDisplay(const Hud& hud);
/// The objective, for a scene that has one.
void addObjectivePanel(const Hud& hud, QuestManager& quest);
/// The guide's line, under the objective.
void addNextStepPanel(const Hud& hud, EscapeGuide& guide);

}  // namespace blorvik::house
