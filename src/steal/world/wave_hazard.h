#pragma once

#include "steal/world/pads.h"

namespace blorvik {

/// Washes the player back to the start, and whatever it carries back to where that came from.
class hiTWAVEpLAYER : public Pad {
private:
    void onPlayerEnter(Collider& player) override;
};

/// Rolls three waves along z, each from just ahead of the player to the shore, over and over.
class WaterWavesHandler : public Component {
public:
    Ref<Node> waveEasy;
    Ref<Node> waveMedium;
    Ref<Node> waveHard;
    Ref<Node> player;
    float startPointOffset = 2;
    Ref<Node> endPoint;
    // Seconds for one pass.
    float easySpeed = 6;
    float mediumSpeed = 4;
    float hardSpeed = 2;

    void StartWave(Node& wave, float duration);

private:
    void onStart() override;
};

}  // namespace blorvik
