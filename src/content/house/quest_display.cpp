#include "content/house/quest_display.h"

#include "content/house/stagecraft.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/graph.h"
#include "engine/audio/audio.h"
#include "escape/quests/guide.h"
#include "escape/quests/quest_manager.h"

namespace blorvik::house {

using namespace theme;

QuestManager& addQuestDisplay(const Hud& hud) {
    auto& quest = hud.screen.add<QuestManager>();
    quest.infoText = addLabel(hud.notices, "Info", "", centered({760, 56}, {0, 120}), 36, kYellow);
    quest.infoText->node().setActive(false).add<PopIn>();
    return quest;
}

void addObjectivePanel(const Hud& hud, QuestManager& quest) {
    Node& panel =
        addBox(hud.actions, "Objective", pinned(anchor::kTopLeft, {kMargin, -90}, {390, 80}), glassBox(22)).node();
    addIcon(panel, "quests", pinned(anchor::kLeft, {10, 0}, Vec2{60}));
    addLabel(panel, "Caption", "OBJECTIVE", pinned(anchor::kTopLeft, {78, -6}, {300, 26}), 20, kYellow).style.align =
        anchor::kLeft;
    quest.questText = addLabel(panel, "Line", QuestManager::objectiveText(objective::kStoreroomKey),
                               pinned(anchor::kBottomLeft, {78, 8}, {300, 42}), 30);
    quest.questText->style.align = anchor::kLeft;
    quest.questPanel = panel;

    Clip slide("questslide", .55);
    slide.move("", {{0, {-440, 0, 0}}, {.35, {30, 0, 0}}, {.55, Vec3{0}}}).event(.3, "Chime");
    auto& animator = panel.add<Animator>();
    animator.setGraph(makeClipGraph({Clip("Rest", 1), slide}));
    animator.on("Chime", [](AnimEvent) { audio().play(Sound{"house/objective"}); });
}

void addNextStepPanel(const Hud& hud, EscapeGuide& guide) {
    Node& panel =
        addBox(hud.actions, "NextStep", pinned(anchor::kTopLeft, {kMargin, -176}, {390, 48}), glassBox(18)).node();
    panel.setActive(false).add<PopIn>();
    addLabel(panel, "Caption", "NOW", pinned(anchor::kLeft, {10, 0}, {60, 30}), 24, kYellow);
    guide.nextStepText = addLabel(panel, "Line", "", pinned(anchor::kLeft, {78, 0}, {300, 38}), 28, kYellow);
    guide.nextStepText->style.align = anchor::kLeft;
    guide.nextStepPanel = panel;

    // The objective steps back meanwhile.
    Text& objective = *guide.quest->questText;
    auto& watcher = panel.add<ShowWatcher>();
    watcher.shown.wire(objective, [&objective] { objective.node().require<Widget>().alpha = .45F; });
    watcher.hidden.wire(objective, [&objective] { objective.node().require<Widget>().alpha = 1; });
}

}  // namespace blorvik::house
