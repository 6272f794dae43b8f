#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace blorvik {

/// The hint button: for an interstitial, an arrow points to the next thing to find.
class HintManager : public Component {
public:
    static inline Ref<HintManager> instance;

    Ref<Node> hintButton;
    /// In order of priority; each carries a `TargetMarker`. The randomisers fill the first three.
    Ref<Node> key_hint, sleeping_hint, mainkey_hint, cup_hint;

    void Hint();

private:
    void onCreate() override;
    void onStart() override;
};

/// Shows one of an item's candidates as the level starts, and makes it the target of that item's hint.
class ItemRandomizer : public Component {
protected:
    static void placeOneOf(const std::vector<Ref<Node>>& candidates, Ref<Node> HintManager::*hint);
};

/// Places the storeroom key.
class KeyRandomizer : public ItemRandomizer {
public:
    std::vector<Ref<Node>> keys;

private:
    void onStart() override { placeOneOf(keys, &HintManager::key_hint); }
};

/// Places the sleeping pills.
class SleepingPillesRandomizer : public ItemRandomizer {
public:
    std::vector<Ref<Node>> pilles;

private:
    void onStart() override { placeOneOf(pilles, &HintManager::sleeping_hint); }
};

/// Places the main key.
class MainDoorKeyRandomizer : public ItemRandomizer {
public:
    std::vector<Ref<Node>> keys;

private:
    void onStart() override { placeOneOf(keys, &HintManager::mainkey_hint); }
};

}  // namespace blorvik
