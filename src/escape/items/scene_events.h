#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace blorvik {

class AudioSource;
class Enemy;
class Inventory;

/// Fires an event when the player interacts with its node.
class InteractCallEvent : public Component {
public:
    Event<> interactEvent;

    void InteractCall() { interactEvent(); }
};

/// Fires an event the first time the player walks into its trigger.
class TriggerEvents : public Component {
public:
    Event<> interactEvent;
    Event<> OnSaveEvent;  ///< Puts a loaded level into the state that `interactEvent` had left it in.
    bool activated = false;

    void LoadState();

private:
    void onTriggerEnter(Collider& other) override;
};

/// A thing that sounds when the player uses it. The door bell also calls the mother, and the book opens in the hand.
class Sounds_Gameplay_Objects : public Component {
public:
    static constexpr int kBookID = 1;

    std::string objType;  ///< "DoorBell", "AnimatedBook", or anything else for a plain sound.
    Ref<AudioSource> au;  ///< The node's own.
    Ref<Inventory> inventory;
    Ref<Enemy> enemy;

    void PlayAudioClip();

private:
    void onStart() override;
};

}  // namespace blorvik
