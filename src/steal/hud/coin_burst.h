#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

namespace blorvik {

class AudioSource;

/// Each time it is shown, pops a pile of coins up on the HUD and flies them to the money counter.
class coinReward : public Component {
public:
    static inline Ref<coinReward> instance;

    Ref<Node> pileOfCoins;  ///< Its children are the coins.
    Ref<Node> Target;       ///< Anchored as the coins are.
    Ref<AudioSource> au;
    Sound coinsCollection;

private:
    void onCreate() override;
    void onEnable() override;
    void jingle();

    std::vector<Vec3> initialPos;
    std::vector<Quat> initialRotation;
};

}  // namespace blorvik
