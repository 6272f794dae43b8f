#pragma once

#include "content/house/level.h"
#include "content/house/subtitles.h"

namespace blorvik {
class EscapeGuide;
class QuestManager;
}  // namespace blorvik

namespace blorvik::house {

/// Below the aim, where the line covers neither a face nor a target.
inline constexpr float kInfoLift = 192;

/// A `QuestManager` with its line for short messages, `lift` canvas units above the foot of the screen.
QuestManager& addQuestDisplay(const Hud& hud, float lift = kInfoLift);
/// The same, with its short messages written as a speaker's words, in the card of the spoken lines and in its place.
QuestManager& addSpokenQuestDisplay(const Hud& hud, const Speaker& speaker);
/// The objective, for a scene that has one.
void addObjectivePanel(const Hud& hud, QuestManager& quest);
/// The guide's line, under the objective.
void addNextStepPanel(const Hud& hud, EscapeGuide& guide);

}  // namespace blorvik::house
