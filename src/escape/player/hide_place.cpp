/*
 * Hides the player for as long as he is in the volume: entering registers this place with him, and
 * walking out or pressing Unhide clears it.
 */
#include "escape/player/hide_place.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_graph.h"
#include "escape/player/player_controller.h"

namespace blorvik {

void HidePlace::onCreate() {
    if (Node* tagged = findNodeWithTag("Player")) player = tagged->require<PlayerController>();
}

void HidePlace::onTriggerEnter(Collider& other) {
    if (player && &other.node() == &player->node()) Interact();
}

void HidePlace::onTriggerExit(Collider& other) {
    if (player && &other.node() == &player->node()) ExitHidePlace();
}

void HidePlace::Interact() {
    player->hidePlace = this;
    player->Hide(1);
    audio().play(hideSound);
}

void HidePlace::ExitHidePlace() {
    // After Unhide or a respawn, the trigger exit that follows stops here without a second sound.
    if (player->hidePlace != this) return;
    player->hidePlace = nullptr;
    player->Hide(0);
    audio().play(unhideSound);
}

}  // namespace blorvik
