/*
 * Brings on the parent that the stored kParent value selects and runs the scolding through timed
 * calls. An order comes first, then random yelling that schedules itself again until
 * FinalConversation cancels it. endScolding reads kParent anew to pick the instance, so the value
 * must not change in between, and that parent's onCreate must have run.
 */
#include "escape/punishment/punishment.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "escape/level/delayed_step.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {

void PunishmentManager::onStart() {
    const int parent = kParent.get();
    logInfo("{}", parent);
    // With nothing stored the setting reads 0, so the mother comes; a value other than 0 or 1
    // brings on neither.
    if (parent == kCaughtByMother) Mother->setActive(true);
    if (parent == kCaughtByFather) Father->setActive(true);
}

void ScoldingParent::onStart() {
    runLater(*this, "StartConversion", 0.5F, [this] { StartConversion(); });
}

void ScoldingParent::StartConversion() {
    // The count is spelled out in the text, so it has to change together with kSitUps.
    order("Faster, Do 20 Situps.", yelling1, "yelling2");
    callLater("Behaviour", 4, &ScoldingParent::Behaviour);
}

void ScoldingParent::Behaviour() {
    static constexpr std::array kStates{"yelling1", "yelling2", "yelling3", "yelling4", "yelling5"};
    const std::array lines{yelling1, yelling2, yelling3, yelling4, yelling5, yelling6, yelling7, yelling8};
    const Sound line = randomElement(lines);
    animator->play(randomElement(kStates));
    au->playOnce(line);
    callLater("Behaviour", 8, &ScoldingParent::Behaviour);
}

void ScoldingParent::FinalConversation() {
    // Cancelled first, or a random line could still start during the two seconds before the last
    // words.
    cancelCalls("Behaviour");
    runLater(*this, "finalconversation", 2, [this] { finalconversation(); });
}

void ScoldingParent::finalconversation() {
    order("Now, go to you room and study.", yelling4, "yelling5");
}

void ScoldingParent::order(const char* message, Sound line, const char* state) {
    au->stop();
    animator->play("idle");
    showInfo(message);
    au->playOnce(line);
    animator->play(state);
}

void PunishmentManagerMother::onCreate() {
    if (!instance) instance = this;
}

void PunishmentManagerFather::onCreate() {
    if (!instance) instance = this;
}

void endScolding() {
    if (kParent.get() == kCaughtByMother) {
        logInfo("is calling from mother");
        PunishmentManagerMother::instance->FinalConversation();
    } else if (kParent.get() == kCaughtByFather) {
        logInfo("is calling from father");
        PunishmentManagerFather::instance->FinalConversation();
    }
}

}  // namespace blorvik
