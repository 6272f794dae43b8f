/*
 * Adds the nodes that outlast the start-up scene: the audio manager with its sources and sounds,
 * the economy, and the platform services, all below the given root.
 */
#include "content/startup/lasting_services.h"

#include "content/startup/platform_services.h"
#include "engine/scene/node.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"

namespace blorvik {
namespace {

void addAudioService(Node& root) {
    Node& node = root.addChild("AudioManager");
    auto& service = node.add<AudioManager>();
    // Each source has a child node of its own, so music, extra music and effects can sound
    // together and be stopped separately.
    service.musicSource = node.addChild("Music").add<AudioSource>();
    service.ExtramusicSource = node.addChild("Extra music").add<AudioSource>();
    service.sfxSource = node.addChild("Effects").add<AudioSource>();

    // The field names do not always tell which sound they hold: glass has the lock sound and
    // hitplayervoice the hurt sound. Look here before reusing one.
    service.GameplayMusic = Sound{"music/gameplay"};
    service.GalaxyMusic = Sound{"music/galaxy"};
    service.pickupweapon = Sound{"steal/pickup_weapon"};
    service.punch = Sound{"steal/punch"};
    service.hitplayervoice = Sound{"steal/hurt"};
    service.attack = Sound{"steal/swing"};
    service.glass = Sound{"steal/lock"};
    service.Swich = Sound{"steal/switch"};
    service.POP = Sound{"steal/pop"};
    service.Cash = Sound{"steal/cash"};
    service.StealWarning = Sound{"steal/warning"};
    service.buttonsoudns = Sound{"ui/button"};
    service.nexchar = Sound{"ui/next"};
    service.popsound = Sound{"ui/popup"};
    service.notenoughtcashpop = Sound{"ui/refuse"};
    service.sfxRewardClaimed = Sound{"ui/reward"};
    service.spinwheel = Sound{"ui/spin"};
}

}  // namespace

void addLastingServices(Node& root) {
    addAudioService(root);
    root.addChild("GameEconomy").add<GameEconomy>();
    addPlatformServices(root);
}

}  // namespace blorvik
