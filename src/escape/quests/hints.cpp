/*
 * Trades an interstitial for an arrow to the first target that is present and active, and hides
 * the button when none is left.
 */
#include "escape/quests/hints.h"

#include "engine/core/random.h"
#include "engine/scene/shown.h"
#include "engine/ui/target_pointer.h"
#include "platform/analytics/analytics.h"
#include "services/ads/placements.h"

namespace blorvik {

void HintManager::onCreate() {
    if (!instance) instance = this;
}

void HintManager::onStart() {
    if (cup_hint) cup_hint->require<TargetMarker>().setEnabled(false);
}

void HintManager::Hint() {
    if (!tradeInterstitial()) return;
    analytics().logEvent("Hint");
    for (const Node* target : {key_hint.get(), sleeping_hint.get(), mainkey_hint.get(), cup_hint.get()}) {
        if (!target || !target->isActiveInHierarchy()) continue;
        // The arrow follows the marker that was enabled last.
        auto& marker = target->require<TargetMarker>();
        // Off and on again, so that a marker already enabled still becomes the latest.
        marker.setEnabled(false);
        marker.setEnabled(true);
        return;
    }
    setShown(hintButton, false);
}

// Only switches the chosen candidate on; nothing here hides the others. An empty list leaves the
// hint unset, and Hint passes over it.
void ItemRandomizer::placeOneOf(const std::vector<Ref<Node>>& candidates, Ref<Node> HintManager::*hint) {
    if (candidates.empty()) return;
    Node& chosen = randomElement(candidates)->setActive(true);
    if (HintManager::instance) (*HintManager::instance).*hint = chosen;
}

}  // namespace blorvik
