#include "content/house/house_scene.h"

#include "content/house/escape_hud.h"
#include "content/house/first_person.h"
#include "content/house/household.h"
#include "content/house/intro.h"
#include "content/house/stagecraft.h"
#include "content/house/things.h"
#include "content/ui/scene_music.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "escape/player/player_controller.h"

namespace blorvik {
namespace {

using namespace house;

GameControll& addRules(Node& root, PlayerController& player) {
    Node& node = root.addChild("Rules");
    auto& rules = node.add<GameControll>();
    rules.lifeCount = 3;
    rules.hideCursor = true;
    rules.player = player;
    rules.playerSpawnPoint = addPivot(node, "Player's start", kPlayerStart);

    auto& danger = node.add<AudioSource>(Sound{"music/chase"});
    danger.volume = 0;
    danger.loop = danger.playWhenEnabled = true;
    rules.dangerAmbient = danger;
    return rules;
}

/// The hum of a lived-in house, so that the rests of the music never fall into a dead silence.
void addRoomTone(Node& root) {
    auto& tone = root.addChild("Room tone").add<AudioSource>(Sound{"house/room"});
    tone.loop = tone.playWhenEnabled = true;
}

/// The win puts the player away, and his camera with him. This one then looks back at the house from the street.
void addPartingView(Node& root) {
    const Vec3 eye = kFreedom.center + Vec3{2, .8, -5};
    root.addChild("Parting view", eye, lookRotation(kMainDoor.middle.at + kUp * 2.0F - eye)).add<Camera>().priority =
        -1;
}

Level addLevel(Node& root) {
    const Building building = addBuilding(root);
    PlayerController& player = addPlayer(root, kPlayerStart);
    addSceneMusic(player.node().addChild("Music"), "music/sneak");
    GameControll& rules = addRules(root, player);
    player.gameControll = rules;
    GameManger& hub = addHub(root);
    hub.player = player.node();
    return {root, building, hub, rules, addHud(root, hub), player};
}

}  // namespace

void buildHouseScene(Node& root) {
    Level level = addLevel(root);
    addHousehold(level);
    addLevelControls(level);
    addLevelPanels(level);
    addThings(level);
    addIntro(level);
    addPartingView(root);
    addRoomTone(root);
}

}  // namespace blorvik
