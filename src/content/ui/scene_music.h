#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace blorvik {

class Node;

inline constexpr float kInPlay = 0.15F;
inline constexpr float kInMenus = 0.2F;

/// Keeps the steal mode's tune, which lasts across scenes, from playing under the escape mode's own. It stops the
/// tune once the audio service has started it, and the menu starts it again.
class SceneMusic : public Component {
private:
    void onEnable() override { setUpdating(true); }
    void onUpdate() override;
};

/// The escape mode's music, on a source of its own that loops `tune` for as long as `node` is active. Only the
/// mode's volume setting governs it: the steal mode's music switch does not silence it. `node` carries no other
/// sound. In play the music keeps under the voices and the effects, by about 8 LU; a menu has it alone.
void addSceneMusic(Node& node, std::string_view tune, float volume = kInPlay);

}  // namespace blorvik
