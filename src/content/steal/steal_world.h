#pragma once

#include <vector>

#include "content/models/people/players.h"
#include "content/steal/compound.h"

namespace blorvik {

class BaseSecurityHandling;
class BasedHandler;
class BlorvikCharactersSpawnManager;
class Camera;
class cashGeneratedVisual;
class GamePlayPannel;
class GamePlayUIManager;
class MainPlayerRef;
class PlayerPrefManager;
class Skybox;

/// What the steps that build the steal scene hand to those after them. All of it is dormant meanwhile.
struct StealWorld {
    Node& root;

    struct Environment {
        Ref<Node> daylight;
        Ref<Skybox> skybox;           ///< Holds the day's sky.
        std::vector<Vec3> lampPosts;  ///< Their feet.
    } environment{};

    struct Hud {
        Ref<GamePlayUIManager> manager;
        Ref<GamePlayPannel> panel;
        Ref<Node> screen;   ///< The canvas. Dialogs go here.
        Ref<Node> page;     ///< Under the dialogs and over the controls.
        Ref<Node> money;    ///< The wallet's pill.
        Ref<Node> bagBody;  ///< The paper of the bag's window, which opens and closes already.
    } hud{};

    struct Base {
        Compound compound;
        std::vector<Ref<Node>> slots;  ///< Those of the yard, then those of the upper storey.
        std::vector<Ref<cashGeneratedVisual>> cash;
        Ref<BaseSecurityHandling> security;
        Ref<Node> arrival;
        Ref<Node> upperStorey;            ///< Inactive. Activating it opens the stairs.
        Ref<Node> upperStoreyLocks;       ///< Inactive. Once active, they show whenever the gate is locked.
        std::vector<Ref<Node>> gildable;  ///< Each has renderers below it and nothing that must keep its colour.
    } base{};

    struct Player {
        Ref<MainPlayerRef> hub;
        Ref<BasedHandler> base;
        std::vector<CharacterModel> models;
        Ref<Camera> camera;
    } player{};

    Ref<BlorvikCharactersSpawnManager> spawner{};
    Ref<PlayerPrefManager> grants{};
};

/// The speed shop's window, which its refusal covers whole.
inline constexpr Vec2 kSpeedShopWindow{720, 450};

// The steps, in their order.

void addLandscape(StealWorld& world);
void addAvenue(StealWorld& world);
void addHomeBase(StealWorld& world);
void addPlayer(StealWorld& world);
void addHud(StealWorld& world);
void addRivals(StealWorld& world);
void addWeapons(StealWorld& world);
void addAttractions(StealWorld& world);
void addDares(StealWorld& world);
void addOfferWindows(StealWorld& world);
void addLooks(StealWorld& world);

}  // namespace blorvik
