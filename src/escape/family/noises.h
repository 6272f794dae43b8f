#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace blorvik {

class Enemy;

/// A source of noise that draws the mother to itself.
class EnemyCall : public Component {
public:
    void CallEnemy();

private:
    void onCreate() override;

    Ref<Enemy> enemy;
};

/// A prop that clatters when it lands hard. Its node also carries an EnemyCall.
class CollideEvent : public Component {
public:
    Sound collideSound;

private:
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace blorvik
