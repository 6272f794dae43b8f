#pragma once

#include "content/house/building.h"

namespace blorvik {
class Camera;
class Enemy;
class Father_AI;
class GameControll;
class GameManger;
class PlayerController;
}  // namespace blorvik

namespace blorvik::house {

/// The layers of an escape scene's screen, from the bottom up. Dialogs go last, on `screen` itself.
struct Hud {
    Node& screen;
    Node& effects;   ///< Tints over the picture, under the controls.
    Node& controls;  ///< What the hub hides behind a panel.
    Node& actions;   ///< The part of the controls that fades while the player is caught.
    Node& notices;   ///< Shown with or without the controls.
};

/// What the steps that build the level hand to each other.
struct Level {
    Node& root;
    Building building;
    GameManger& hub;
    GameControll& rules;
    Hud hud;
    PlayerController& player;
    Ref<Enemy> mother{};
    Ref<Father_AI> father{};
};

}  // namespace blorvik::house
