#pragma once

#include <deque>
#include <map>
#include <set>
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
    void onCreate() override { claimInstance(Instance); }
    void onStart() override;

    bool isFree(const Node& point) const;
    void SpawnRandomAt(Node* point, bool immediate);
    Routine refill(Ref<Node> point);
    void DoSpawn(Node& point);
    void QueueSpawnPointUntilPlacement(Node* point);

    // The plain pointers are only keys, and are never followed.
    std::map<const Node*, Ref<BlorvikCharacter>> spawnPointToCharacter;
    std::map<const BlorvikCharacter*, Ref<Node>> characterToSpawnPoint;
    std::set<const Node*> pendingRespawns;
    std::deque<Ref<Node>> spawnPointsAwaitingPlacement;  ///< Oldest first.
    std::set<const Node*> awaitingPlacementLookup;       ///< The same points.
};

/// Tells the scene's spawner, if it has one, that a creature has come into the player's base.
void reportPlacement();

}  // namespace blorvik
