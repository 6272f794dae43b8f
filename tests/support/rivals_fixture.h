#pragma once

#include "engine/ui/text.h"
#include "services/ads/remove_ads.h"
#include "steal/base/base_records.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/rivals/rival.h"
#include "steal/rivals/rival_base.h"
#include "steal/rivals/thief.h"
#include "support/saved_slots.h"
#include "support/steal_play.h"

namespace blorvik {

/// The steal scene with a hand on its rivals. Rival 0 has the base that is always open.
class RivalsFixture : public testing::Test {
protected:
    RivalsFixture() { kRemoveAds.set(1); }

    const std::vector<Ref<AIPlayer>>& rivals() {
        if (rivals_.empty() || !rivals_[0]) {
            rivals_ = sceneGraph().root().getAllInChildren<AIPlayer>(Search::IncludeInactive);
        }
        return rivals_;
    }
    AIPlayer& rival(int index) { return *rivals().at(index); }
    static AIStealingSystem& thiefOf(AIPlayer& rival) { return *rival.node().getInChildren<AIStealingSystem>(); }

    /// After `play.start()`: brings one rival back, at a place of the test's choosing, with nothing on display.
    AIStealingSystem& release(int index, Vec3 place) {
        rival(index).node().setPosition(place).setActive(true);
        for (Node* slot : rival(index).MyblorvikChar) {
            for (const auto& model : slot->setActive(false).children()) model->setActive(false);
        }
        return thiefOf(rival(index));
    }
    void keepOnly(const AIPlayer& kept) {
        for (AIPlayer* rival : rivals()) rival->node().setActive(rival == &kept);
    }
    /// Puts a slot's creature on display.
    BlorvikCharacter& display(int index, int slot) {
        return rival(index).MyblorvikChar[slot]->setActive(true).child(0).setActive(true).require<BlorvikCharacter>();
    }

    float distanceToPlayer(const Node& node) const { return glm::distance(node.position(), play.player().position()); }
    bool isStunned() const { return !play.player().require<ThirdPersonInputs>().canmove; }

    /// The slots of the player's base that have a record, in order.
    static std::vector<int> savedSlots() {
        const auto key = playerBase()->holdsCars() ? BasedHandler::SAVE_CARS_KEY : BasedHandler::SAVE_KEY;
        std::vector<int> slots = blorvik::savedSlots(key);
        std::ranges::sort(slots);
        return slots;
    }

    Harness game;
    StealPlay play{game};

private:
    std::vector<Ref<AIPlayer>> rivals_;
};

}  // namespace blorvik
