#include "escape/family/noises.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_graph.h"
#include "escape/family/mother.h"

namespace blorvik {
namespace {

constexpr float kLoudestSilentSpeed = 2;  ///< m/s

}  // namespace

void EnemyCall::onCreate() {
    // By type, so that a prop that appears while she is off stage finds her too.
    enemy = findComponent<Enemy>(Search::IncludeInactive);
}

void EnemyCall::CallEnemy() {
    if (enemy) enemy->CallEnemy(node().position());
}

void CollideEvent::onCollisionEnter(const Collision& collision) {
    if (collision.relativeSpeed <= kLoudestSilentSpeed) return;
    audio().playAt(collideSound, node().position());
    node().require<EnemyCall>().CallEnemy();
}

}  // namespace blorvik
