#include "steal/world/lucky_box.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/shown.h"
#include "engine/storage/settings.h"
#include "steal/audio_manager.h"
#include "steal/creatures/creature.h"

namespace blorvik {
namespace {

const Setting<int> kLuckyBoxOpened{"LuckyBox", 0};
constexpr int kFlicksPerCandidate = 3;
constexpr int kFewestFlicks = 6;
constexpr int kMostFlicks = 24;
constexpr float kFlickSeconds = 0.1F;

}  // namespace

void LuckyBox::OpenBox() {
    logInfo("LuckyBox.OpenBox() called!");
    if (std::exchange(opened_, true)) return;  // Its winner lives in the base by now, and must not be hidden again.
    DisableAllColliders();
    if (animator) animator->setEnabled(false);
    setShown(box, false);
    setShown(fanfare, true);
    showOnly(nullptr);

    const int candidates = static_cast<int>(blorvikCharacters.size());
    Sequence reveal(*this);
    for (int flicks = std::clamp(kFlicksPerCandidate * candidates, kFewestFlicks, kMostFlicks); flicks > 0; --flicks) {
        reveal.call({this, [this, shown = randomElement(blorvikCharacters)] { showOnly(shown); }}).wait(kFlickSeconds);
    }
    reveal.call({this, [this, winner = randomElement(blorvikCharacters)] { award(*winner); }});
}

void LuckyBox::DisableAllColliders() {
    for (Collider* collider : node().getAllInChildren<Collider>(Search::IncludeInactive)) collider->setEnabled(false);
}

void LuckyBox::showOnly(const Node* candidate) const {
    for (Node* each : blorvikCharacters) setShown(each, each == candidate);
}

void LuckyBox::award(Node& winner) {
    showOnly(&winner);
    const Ref<BlorvikCharacter> creature = winner.getInChildren<BlorvikCharacter>();
    creature->awardToPlayer();
    playSound(creature->NameSound);
    // After the move, which changes the local scale that the punch comes back to.
    killTweens(winner);
    punchScale(winner, Vec3{0.2F}, 0.35F, 8, 0.8F);

    kLuckyBoxOpened.set(1);
    settings().flush();
    DisableAllColliders();
}

}  // namespace blorvik
