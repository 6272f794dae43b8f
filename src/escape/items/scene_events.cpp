/*
 * Turns the player's touch or use of things into scene events: a trigger fires its event on the
 * first entry, and a sounding object plays its clip, then does what its type string asks.
 */
#include "escape/items/scene_events.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "escape/family/mother.h"
#include "escape/items/inventory.h"

namespace blorvik {

void TriggerEvents::onTriggerEnter(Collider& other) {
    if (activated || !other.node().hasTag("Player")) return;
    interactEvent();
    activated = true;
}

// A loaded `activated` means the event fired in the saved game, so the restoring event runs in its
// place.
void TriggerEvents::LoadState() {
    if (activated) OnSaveEvent();
}

void Sounds_Gameplay_Objects::onStart() {
    au = node().require<AudioSource>();
}

void Sounds_Gameplay_Objects::PlayAudioClip() {
    au->play();
    if (objType == "DoorBell") {
        enemy->DoorBell_Check();
    } else if (objType == "AnimatedBook") {
        auto& animator = node().require<Animator>();
        animator.setEnabled(true);
        animator.play("bookopeneing");
        inventory->AddItem_Book(kBookID, node());
    }
}

}  // namespace blorvik
