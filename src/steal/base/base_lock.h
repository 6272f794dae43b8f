#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class NavObstacle;

/// The gate of the player's base: one tap keeps rivals out for a while.
class BaseSecurityHandling : public Component {
public:
    Ref<Node> Locks;                     ///< Active while the base is locked.
    Ref<NavObstacle> maingateobjstical;  ///< Closes the gate to rivals.

    /// Opens the gate when the lock's time is up. Every tap starts one, so the first of a series decides.
    Routine BaseReUnlocked();

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void lock();
    void setLocked(bool locked);
};

}  // namespace blorvik
