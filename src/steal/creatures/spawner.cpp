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
        if (point && !postAt(*point).character) SpawnRandomAt(point, true);
    }
}

BlorvikCharactersSpawnManager::Post& BlorvikCharactersSpawnManager::postAt(Node& point) {
    const auto known = std::ranges::find(posts_, Ref(point), &Post::point);
    return known != posts_.end() ? *known : posts_.emplace_back(Post{.point = point});
}

void BlorvikCharactersSpawnManager::SpawnRandomAt(Node* point, bool immediate) {
    if (!point) return;
    if (immediate) {
        DoSpawn(*point);
    } else if (!postAt(*point).refilling) {
        startRoutine(refill(point));
    }
}

Routine BlorvikCharactersSpawnManager::refill(Ref<Node> point) {
    postAt(*point).refilling = true;
    co_await seconds(respawnDelaySeconds);
    if (!point) co_return;
    postAt(*point).refilling = false;
    if (!postAt(*point).character) DoSpawn(*point);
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
    if (spawnPoint) postAt(*spawnPoint).character = character;
}

void BlorvikCharactersSpawnManager::Unregister(BlorvikCharacter* character) {
    if (!character) return;
    std::erase(SpawnedCharacters, character);
    const auto post = std::ranges::find(posts_, Ref(character), &Post::character);
    if (post == posts_.end()) return;
    post->character = nullptr;
    QueueSpawnPointUntilPlacement(post->point);
}

void BlorvikCharactersSpawnManager::QueueSpawnPointUntilPlacement(Node* point) {
    auto& queue = spawnPointsAwaitingPlacement;
    if (point && std::ranges::find(queue, Ref(point)) == queue.end()) queue.emplace_back(point);
}

void BlorvikCharactersSpawnManager::OnPlayerPlacedBlorvik() {
    if (spawnPointsAwaitingPlacement.empty()) return;
    Node* point = spawnPointsAwaitingPlacement.front();
    spawnPointsAwaitingPlacement.pop_front();
    SpawnRandomAt(point, false);
}

void BlorvikCharactersSpawnManager::SpawnCharacterByName(std::string_view name) {
    if (name.empty() || !SoloSpawnPos) {
        logWarning("[Spawner] Invalid name or SoloSpawnPos missing.");
        return;
    }
    const Template* kind = findTemplate(BlorvikCharacters, name);
    if (!kind) return;
    const Node& created = spawn(*kind, SoloSpawnPos->position(), SoloSpawnPos->rotation());
    Register(created.get<BlorvikCharacter>(), SoloSpawnPos);
    logInfo("Spawned single: {}", created.name());
}

void reportPlacement() {
    if (BlorvikCharactersSpawnManager::Instance) BlorvikCharactersSpawnManager::Instance->OnPlayerPlacedBlorvik();
}

}  // namespace blorvik
