/*
 * Builds the messages that a house scene shows over the picture: a line for short notices, plain
 * or as a speaker's card, the objective and the guide's next step. Each builder hands its text to
 * a `QuestManager` or an `EscapeGuide`, and two small components watch the short line at every
 * late update, so that its backing shows, hides and widens with it. The quest comes first, then
 * the objective panel, and only then the next-step panel, which dims the objective's text while it
 * shows.
 */
#include "content/house/quest_display.h"

#include "content/house/stagecraft.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/graph.h"
#include "engine/audio/audio.h"
#include "escape/quests/guide.h"
#include "escape/quests/quest_manager.h"

namespace blorvik::house {

using namespace theme;

namespace {

constexpr Vec2 kInfoSize{500, 52};  ///< Between the stick and the throw button.

/// A plate that comes and goes with the info line, and is as wide as its words.
class InfoPlate : public Component {
public:
    InfoPlate(Text& line, Node& plate) : line_(line), plate_(plate) {}

private:
    void onLateUpdate() override {
        constexpr float kPadding = 44;
        // Copied before the early return, so that the plate also goes when the line does.
        // Measuring waits until the plate shows and the words have changed.
        plate_->setActive(line_->node().isActive());
        if (!plate_->isActive() || line_->text() == measured_) return;
        measured_ = line_->text();
        // Words 300 wide get a plate of 344. Anything past 500 stops at 544, however long the
        // line.
        plate_->require<Widget>().size.x = std::min(line_->measure(0).x, kInfoSize.x) + kPadding;
    }

    Ref<Text> line_;
    Ref<Node> plate_;
    std::string measured_;
};

/// Shows the card while its words are shown, as wide as they are.
class SpokenInfo : public Component {
public:
    explicit SpokenInfo(const CaptionCard& card)
        : card_(card.card), badge_(card.badge), name_(card.name), words_(card.words) {}

private:
    void onLateUpdate() override {
        card_->setActive(words_->node().isActive());
        if (!card_->isActive() || words_->text() == measured_) return;
        measured_ = words_->text();
        CaptionCard{*card_, *badge_, *name_, *words_}.fit();
    }

    Ref<Node> card_;
    Ref<Image> badge_;
    Ref<Text> name_, words_;
    std::string measured_;
};

}  // namespace

QuestManager& addSpokenQuestDisplay(const Hud& hud, const Speaker& speaker) {
    auto& quest = hud.screen.add<QuestManager>();
    Node& holder = addGroup(hud.notices, "InfoNotice");
    const CaptionCard card = addCaptionCard(holder, "Card");
    card.say(speaker, "");
    // The card follows this node, so it stays hidden until something shows the words.
    card.words.node().setActive(false);
    quest.infoText = card.words;
    // On the holder, since a component on the card would be switched off with it and could not
    // bring it back.
    holder.add<SpokenInfo>(card);
    return quest;
}

QuestManager& addQuestDisplay(const Hud& hud, float lift) {
    auto& quest = hud.screen.add<QuestManager>();
    Node& notice = addGroup(hud.notices, "InfoNotice", pinned(anchor::kBottom, {0, lift}, kInfoSize));
    // Above the stick on a tall screen, which leaves no room beside it.
    whenTall(notice, {.shift = {0, 240}});
    Node& plate = addBox(notice, "Plate", centered(kInfoSize), glassBox()).node().setActive(false);
    plate.add<PopIn>();
    quest.infoText = addLabel(notice, "Info", "", centered(kInfoSize), 32, kYellow);
    quest.infoText->node().setActive(false).add<PopIn>();
    notice.add<InfoPlate>(*quest.infoText, plate);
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
    // Comes in from 440 to the left, runs 30 past its place at .35 and settles at .55. The chime
    // sounds at .3, just before the furthest point.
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
