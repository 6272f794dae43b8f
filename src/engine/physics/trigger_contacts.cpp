/*
 * Tracks which colliders touch a trigger and tells both nodes when that begins, lasts and ends.
 * test() updates the list for one collider, and tellChanges() then reports exits before enters.
 * Ended contacts are only blanked, so that loops over the list survive listeners that remove
 * colliders; tellChanges() erases them at the end.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

void tellBoth(Collider& a, Collider& b, ContactPhase event) {
    a.node().notifyTrigger(event, b);
    b.node().notifyTrigger(event, a);
}

}  // namespace

TriggerContacts::TriggerContacts() {
    contacts_.reserve(256);
    exits_.reserve(64);
}

bool TriggerContacts::inContact(const Collider& a, const Collider& b) {
    // The cheap tests come first, so the exact one runs only for pairs whose bounds overlap.
    return (a.isTrigger() || b.isTrigger()) && (a.carried_ || b.carried_) && a.canMeet(b) &&
           overlap(a.shape().bounds(), b.shape().bounds()) && overlap(a.shape(), b.shape());
}

void TriggerContacts::test(Collider& collider, ColliderTree& colliders) {
    for (Contact& contact : contacts_) {
        if (contact.involves(collider) && !inContact(*contact.first, *contact.second)) end(contact);
    }
    for (Collider* other : colliders.within(collider.shape().bounds())) {
        const auto isKnown = [&](const Contact& contact) {
            return contact.involves(collider) && contact.involves(*other);
        };
        // A pair may have been stored from either side, so it is looked up in both orders to avoid
        // a double entry.
        if (other == &collider || std::ranges::any_of(contacts_, isKnown)) continue;
        if (inContact(collider, *other)) contacts_.push_back({&collider, other});
    }
}

// Only test() adds to the list, and no listener can reach it, so the loops below survive their callbacks.

void TriggerContacts::tellChanges() {
    telling_ = true;
    tellExits();
    for (Contact& contact : contacts_) {
        if (!contact.first || std::exchange(contact.told, true)) continue;
        tellBoth(*contact.first, *contact.second, ContactPhase::Enter);
        // Exits caused by this listener are told before the next enter.
        tellExits();
    }
    telling_ = false;
    std::erase_if(contacts_, [](const Contact& contact) { return !contact.first; });
}

void TriggerContacts::tellStays() {
    telling_ = true;
    for (const Contact& contact : contacts_) {
        if (!contact.first) continue;
        tellBoth(*contact.first, *contact.second, ContactPhase::Stay);
        tellExits();
    }
    telling_ = false;
}

void TriggerContacts::end(const Collider& collider) {
    for (Contact& contact : contacts_) {
        if (contact.involves(collider)) end(contact);
    }
    // When called from a listener, the exits are left to the loop that is already telling.
    if (std::exchange(telling_, true)) return;
    tellExits();
    telling_ = false;
}

void TriggerContacts::forget(const Collider& collider) {
    std::erase_if(contacts_, [&](const Contact& contact) { return contact.involves(collider); });
}

void TriggerContacts::end(Contact& contact) {
    // A contact that was never announced ends silently, so every exit follows an enter.
    if (contact.told) exits_.push_back({contact.first, contact.second});
    contact.first = contact.second = nullptr;
}

void TriggerContacts::tellExits() {
    for (size_t i = 0; i < exits_.size(); ++i) {  // Listeners may add more.
        // Copied, as a listener's new exits may reallocate the list.
        const Exit exit = exits_[i];
        if (exit.first && exit.second) tellBoth(*exit.first, *exit.second, ContactPhase::Exit);
    }
    exits_.clear();
}

}  // namespace blorvik
