/*
 * Waves that roll towards the shore again and again, and the pad that sends a player they touch
 * back to the start.
 */
#include "steal/world/wave_hazard.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "steal/audio_manager.h"
#include "steal/creatures/creature.h"
#include "steal/player/hit_handler.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

constexpr float kWashHomeSeconds = 1;

}  // namespace

void hiTWAVEpLAYER::onPlayerEnter(Collider& player) {
    playSound(&AudioManager::punch);
    playSound(&AudioManager::hitplayervoice);
    if (const MainPlayerRef& hub = *MainPlayerRef::Instance; hub.HaveBlorvikChar())
        hub.OnhandBlorvikchar->RestToDefault();

    // A player without a hit handler is neither knocked back nor washed home, though the carried
    // creature has already been reset.
    auto* hit = player.node().get<PlayerHitHandler>();
    if (!hit) return;
    hit->ApplyHit(node().position());
    const auto washHome = [] { MainPlayerRef::Instance->ResetPlayerPosition(); };
    // Counted in real time, so slowed or paused game time does not hold the player back.
    callLater("washHome", kWashHomeSeconds, washHome, TimeBase::Real);
}

void WaterWavesHandler::onStart() {
    StartWave(*waveEasy, easySpeed);
    StartWave(*waveMedium, mediumSpeed);
    StartWave(*waveHard, hardSpeed);
}

void WaterWavesHandler::StartWave(Node& wave, float duration) {
    // Read anew for each pass, so a wave follows the player's progress. With the player at z 10
    // and an offset of 2, it starts at 12.
    const float from = player->position().z + startPointOffset;
    const float to = endPoint->position().z;
    const auto place = [&wave, from, to](float progress) {
        wave.setPosition({wave.position().x, wave.position().y, blend(from, to, progress)});
    };
    // Puts the wave at its start at once, before the tween's first update.
    place(0);
    const auto again = [this, &wave, duration] { StartWave(wave, duration); };
    tweenProgress(wave, duration, place).ease(Ease::Linear).onComplete({this, again});
}

}  // namespace blorvik
