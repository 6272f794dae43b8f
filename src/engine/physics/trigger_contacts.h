#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace blorvik {

class Collider;
class ColliderTree;

/// Remembers which colliders are inside which triggers, and tells both nodes. Listeners may switch anything on or
/// off: an exit caused from inside a callback is told as soon as everybody has heard the current event.
class TriggerContacts {
public:
    TriggerContacts();

    /// Begins and ends the contacts of a collider that has moved. Nobody is told yet.
    void test(Collider& collider, ColliderTree& colliders);
    void tellChanges();
    void tellStays();

    /// Ends every contact of a collider that leaves the world, and tells of it.
    void end(const Collider& collider);
    /// Ends them untold, for a scene that is torn down.
    void forget(const Collider& collider);

private:
    struct Contact {
        Collider* first;  ///< Both null once it has ended.
        Collider* second;
        bool told = false;

        bool involves(const Collider& collider) const { return first == &collider || second == &collider; }
    };
    struct Exit {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    static bool inContact(const Collider& a, const Collider& b);
    void end(Contact& contact);
    void tellExits();

    std::vector<Contact> contacts_;  ///< In the order they began.
    std::vector<Exit> exits_;
    bool telling_ = false;
};

}  // namespace blorvik
