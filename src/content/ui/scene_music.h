#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace blorvik {

class Node;

inline constexpr float kInPlay = 0.15F;
inline constexpr float kInMenus = 0.2F;

/// Keeps the steal mode's tune, which lasts across scenes, from playing under the escape mode's own. It stops the
/// tune before its neighbour starts the scene's own, so that this one can be decoded as it plays rather than all at
/// once, and again in its first update, in case the audio service had not started yet. The menu starts it again.
class SceneMusic : public Component {
private:
    void onCreate() override;
    void onEnable() override { setUpdating(true); }
    void onUpdate() override;
};

/// The escape mode's music, on a source of its own that loops `tune` for as long as `node` is active. Only the
/// mode's volume setting governs it: the steal mode's music switch does not silence it. `node` carries no other
/// sound. In play the music keeps under the voices and the effects, by about 8 LU; a menu has it alone.
void addSceneMusic(Node& node, std::string_view tune, float volume = kInPlay);

}  // namespace blorvik
