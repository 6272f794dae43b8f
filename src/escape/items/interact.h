#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound.h"
#include "engine/scene/node.h"

namespace blorvik {

class AudioSource;
class DoorSiders;
class GameManger;
class Image;
class Inventory;
class Lock;
class Pickable;
class PlayerController;

/// Aims along the player's view, offers the interact button for whatever is in reach, and hands the press to it.
class Interact : public Component {
public:
    static inline Ref<Interact> instance;

    float rayDistance = 2.5F;
    LayerMask interactLayers = kAllLayers;  ///< Include the walls, or the player reaches through them.
    std::string interactTag = "Interact";
    Ref<Inventory> inventory;

    Ref<Node> interactButton;  ///< Presses "Interact".
    Ref<Node> ThrowButton;
    Ref<Image> pointerImage;
    std::vector<Ref<Node>> holdingPositions;  ///< In front of the camera; a toy names its own by index.

    Ref<Node> ItemPiked;        ///< The toy in the player's hands.
    Ref<Node> ItemPiked_Video;  ///< The toy aimed at that costs an ad to pick up.
    Ref<AudioSource> au;
    std::vector<Sound> pickSounds;

    /// What is aimed at, if it has the interact tag.
    Node* RayCastCheck() const;

    void Throw_Objects();
    void Pick_Video_Objects();
    void pickvideoobject();
    void DoorBellPlay(Node& bell);

    /// Plays on the shared source, unless that has a clip of its own.
    void playHandlingSound(Sound sound);
    /// True from the moment that a toy starts for the hand, before it becomes `ItemPiked`.
    bool handsAreFull() const;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void aimAtNothing();
    void aimAt(Node& target);
    void colorPointer(bool onTarget);
    void use(Node& target);
    void tryLock(Lock& lock);
    void tryDoor(DoorSiders& side);
    void pickUp(Pickable& toy);

    Ref<PlayerController> player;
    Ref<GameManger> gamemanger;
    std::optional<bool> onTarget_;
    Tween pointerTween_;
};

}  // namespace blorvik
