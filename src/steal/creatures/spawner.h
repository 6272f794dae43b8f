#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace blorvik {

class BlorvikCharacter;

/// Stocks the spawn points with random creatures. An emptied point waits its turn: each creature that the player
/// banks refills one, so the world restocks only as fast as the player brings creatures home.
class BlorvikCharactersSpawnManager : public Component {
public:
    static inline Ref<BlorvikCharactersSpawnManager> Instance;

    std::vector<Ref<Node>> SpawnPoints;
    Ref<Node> SoloSpawnPos;
    std::vector<Template> BlorvikCharacters;
    /// Those that were spawned and that the player has not picked up. One that is gone reads as null.
    std::vector<Ref<BlorvikCharacter>> SpawnedCharacters;
    float respawnDelaySeconds = 5;

    void OnPlayerPlacedBlorvik();
    void Register(BlorvikCharacter* character, Node* spawnPoint);
    /// Forgets a creature, and queues its point for a refill.
    void Unregister(BlorvikCharacter* character);
    void SpawnCharacterByName(std::string_view name);
    /// Fills every free point at once.
    void SpawnRandomByMode();

private:
    /// What the spawner knows of one point.
    struct Post {
        Ref<Node> point;
        Ref<BlorvikCharacter> character;  ///< Null while the point is free.
        bool refilling = false;
    };

    void onCreate() override { claimInstance(Instance); }
    void onStart() override;

    Post& postAt(Node& point);
    void SpawnRandomAt(Node* point, bool immediate);
    Routine refill(Ref<Node> point);
    void DoSpawn(Node& point);
    void QueueSpawnPointUntilPlacement(Node* point);

    std::vector<Post> posts_;
    std::deque<Ref<Node>> spawnPointsAwaitingPlacement;  ///< Oldest first, each at most once.
};

/// Tells the scene's spawner, if it has one, that a creature has come into the player's base.
void reportPlacement();

}  // namespace blorvik
