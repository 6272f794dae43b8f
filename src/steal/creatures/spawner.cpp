/*
 * Keeps the spawn points stocked: the start fills the free ones at once, and later refills come
 * one at a time. Register ties a creature to its point in two maps, and Unregister cuts that tie
 * and queues the point. Each placement reported by a creature takes the oldest queued point and
 * starts its delayed refill.
 */
#include "steal/creatures/spawner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "steal/creatures/creature.h"

namespace blorvik {

void BlorvikCharactersSpawnManager::onStart() {
    if (SpawnPoints.empty()) {
        logWarning("[Spawner] No spawn points assigned!");
    } else if (BlorvikCharacters.empty()) {
        logWarning("[Spawner] BlorvikCharacters is empty!");
    } else {
        SpawnRandomByMode();
    }
}

void BlorvikCharactersSpawnManager::SpawnRandomByMode() {
    for (Node* point : SpawnPoints) {
        if (point && isFree(*point)) SpawnRandomAt(point, true);
    }
}

bool BlorvikCharactersSpawnManager::isFree(const Node& point) const {
    const auto entry = spawnPointToCharacter.find(&point);
    // A destroyed creature leaves a null reference behind, and its point counts as free.
    return entry == spawnPointToCharacter.end() || !entry->second;
}

void BlorvikCharactersSpawnManager::SpawnRandomAt(Node* point, bool immediate) {
    if (!point) return;
    if (immediate) {
        DoSpawn(*point);
    } else if (!pendingRespawns.contains(point)) {
        startRoutine(refill(point));
    }
}

Routine BlorvikCharactersSpawnManager::refill(Ref<Node> point) {
    // Taken before the wait: if the point is destroyed meanwhile, the Ref reads null and could no
    // longer name the entry to erase.
    const Node* key = point;
    pendingRespawns.insert(key);
    co_await seconds(respawnDelaySeconds);
    pendingRespawns.erase(key);
    // Checked again because SpawnRandomByMode may have filled the point during the wait.
    if (point && isFree(*point)) DoSpawn(*point);
}

void BlorvikCharactersSpawnManager::DoSpawn(Node& point) {
    if (BlorvikCharacters.empty()) return;
    const Template& kind = randomElement(BlorvikCharacters);
    if (!kind) return;
    if (auto* character = spawn(kind, point.position(), point.rotation()).getInChildren<BlorvikCharacter>()) {
        Register(character, &point);
        logInfo("[Spawner] Spawned {} at {}", character->node().name(), point.name());
    }
}

void BlorvikCharactersSpawnManager::Register(BlorvikCharacter* character, Node* spawnPoint) {
    if (!character) return;
    std::erase(SpawnedCharacters, nullptr);
    if (std::ranges::find(SpawnedCharacters, Ref(character)) == SpawnedCharacters.end()) {
        SpawnedCharacters.emplace_back(character);
    }
    if (!spawnPoint) return;
    spawnPointToCharacter[spawnPoint] = character;
    characterToSpawnPoint[character] = spawnPoint;
}

void BlorvikCharactersSpawnManager::Unregister(BlorvikCharacter* character) {
    if (!character) return;
    std::erase(SpawnedCharacters, character);
    const auto entry = characterToSpawnPoint.extract(character);
    Node* point = entry ? entry.mapped().get() : nullptr;
    // Registering a second creature at a point overwrites the point's entry. If A and then B were
    // registered there, unregistering A stops here, and the point stays with B instead of being
    // queued.
    if (!point || spawnPointToCharacter[point] != character) return;
    spawnPointToCharacter.erase(point);
    QueueSpawnPointUntilPlacement(point);
}

void BlorvikCharactersSpawnManager::QueueSpawnPointUntilPlacement(Node* point) {
    // The set refuses a point that is already queued, so one point cannot use up two placements.
    if (point && awaitingPlacementLookup.insert(point).second) spawnPointsAwaitingPlacement.emplace_back(point);
}

void BlorvikCharactersSpawnManager::OnPlayerPlacedBlorvik() {
    if (spawnPointsAwaitingPlacement.empty()) return;
    Node* point = spawnPointsAwaitingPlacement.front();
    spawnPointsAwaitingPlacement.pop_front();
    awaitingPlacementLookup.erase(point);
    SpawnRandomAt(point, false);
}

void BlorvikCharactersSpawnManager::SpawnCharacterByName(std::string_view name) {
    if (name.empty() || !SoloSpawnPos) {
        logWarning("[Spawner] Invalid name or SoloSpawnPos missing.");
        return;
    }
    const Template* kind = findTemplate(BlorvikCharacters, name);
    if (!kind) return;
    // Unlike the random spawn, this does not ask whether the point is free. Once its creature is
    // unregistered, the point joins the queue and is refilled with a random kind.
    const Node& created = spawn(*kind, SoloSpawnPos->position(), SoloSpawnPos->rotation());
    Register(created.get<BlorvikCharacter>(), SoloSpawnPos);
    logInfo("Spawned single: {}", created.name());
}

void reportPlacement() {
    if (BlorvikCharactersSpawnManager::Instance) BlorvikCharactersSpawnManager::Instance->OnPlayerPlacedBlorvik();
}

}  // namespace blorvik
