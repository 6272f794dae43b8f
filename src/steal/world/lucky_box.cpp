#include "steal/world/lucky_box.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/shown.h"
#include "engine/storage/settings.h"
#include "steal/audio_manager.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/world/pads.h"

namespace blorvik {
namespace {

const Setting<int> kLuckyBoxOpened{"LuckyBox", 0};
constexpr int kFlicksPerCandidate = 3;
constexpr int kFewestFlicks = 6;
constexpr int kMostFlicks = 24;
constexpr float kFlickSeconds = 0.1F;

const std::string& kindOf(Node& candidate) {
    return candidate.getInChildren<BlorvikCharacter>(Search::IncludeInactive)->characterName;
}

}  // namespace

void LuckyBox::onStart() {
    if (!settings().getString(owedPrizeKey()).empty()) startRoutine(payOwedPrizeSoon());
}

void LuckyBox::OpenBox() {
    logInfo("LuckyBox.OpenBox() called!");
    if (!open()) return;
    setShown(fanfare, true);
    showOnly(nullptr);

    const int candidates = static_cast<int>(blorvikCharacters.size());
    Sequence reveal(*this);
    for (int flicks = std::clamp(kFlicksPerCandidate * candidates, kFewestFlicks, kMostFlicks); flicks > 0; --flicks) {
        reveal.call({this, [this, shown = randomElement(blorvikCharacters)] { showOnly(shown); }}).wait(kFlickSeconds);
    }
    Node* winner = randomElement(blorvikCharacters);
    reveal.call({this, [this, winner] { award(*winner); }});
    // The prize is paid for now: a player who leaves during the reveal, or a kill, must not lose it.
    settings().set(owedPrizeKey(), kindOf(*winner));
    settings().flush();
}

bool LuckyBox::open() {
    if (std::exchange(opened_, true))
        return false;  // Its winner lives in the base by now, and must not be hidden again.
    DisableAllColliders();
    if (animator) animator->setEnabled(false);
    setShown(box, false);
    return true;
}

void LuckyBox::DisableAllColliders() {
    for (Collider* collider : node().getAllInChildren<Collider>(Search::IncludeInactive)) collider->setEnabled(false);
}

void LuckyBox::showOnly(const Node* candidate) const {
    for (Node* each : blorvikCharacters) setShown(each, each == candidate);
}

std::string LuckyBox::owedPrizeKey() const {
    return "OwedPrize_" + node().name();
}

Routine LuckyBox::payOwedPrizeSoon() {
    co_await nextFrame();  // So that the base has brought back what it holds.
    payOwedPrize();
}

/// Gives what an earlier reveal owes, as after a player who left during it or a kill. The box stays open, as it was.
void LuckyBox::payOwedPrize() {
    const std::string owed = settings().getString(owedPrizeKey());
    const auto winner = std::ranges::find_if(
        blorvikCharacters, [&owed](Node* candidate) { return candidate && kindOf(*candidate) == owed; });
    if (winner == blorvikCharacters.end()) {
        logInfo("{} owes {}, which it holds only in another mode", node().name(), owed);
        return;
    }
    if (!open()) return;
    if (auto* pad = node().get<GrantPad>()) pad->close();
    award(**winner);
}

void LuckyBox::award(Node& winner) {
    showOnly(&winner);
    const Ref<BlorvikCharacter> creature = winner.getInChildren<BlorvikCharacter>();
    saveTogether([this, &creature] {
        creature->awardToPlayer();
        settings().remove(owedPrizeKey());
        kLuckyBoxOpened.set(1);
    });
    playSound(creature->NameSound);
    // After the move, which changes the local scale that the punch comes back to.
    killTweens(winner);
    punchScale(winner, Vec3{0.2F}, 0.35F, 8, 0.8F);
    DisableAllColliders();
}

}  // namespace blorvik
