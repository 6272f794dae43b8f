#pragma once

#include <string_view>
#include <vector>

#include "content/models/kit/model.h"
#include "engine/audio/sound.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

// Small tools that the escape mode's scenes are staged with.
namespace blorvik {
class AudioSource;
}

namespace blorvik::house {

/// How high above the floor everyone's node is, and every place that the mother walks to. Her arrival tests measure
/// in three dimensions, and her sight runs from her node to the player's.
inline constexpr float kPivotHeight = 0.7F;

/// A new child at pivot height over a place on the floor.
Node& addPivot(Node& parent, std::string name, Place onFloor);

/// "steps/wood" and 3 give wood1, wood2 and wood3.
std::vector<Sound> numberedSounds(std::string_view stem, int count);

/// A source that is heard from its node's place, and fades out within a few rooms.
AudioSource& addSpeaker(Node& node, float carries);

/// Tells when its node is shown and hidden.
class ShowWatcher : public Component {
public:
    Event<> shown, hidden;

private:
    void onEnable() override { shown(); }
    void onDisable() override { hidden(); }
};

/// Plays a sound each time `node` is shown.
void soundWhenShown(Node& node, std::string_view sound, float volume = 1);

}  // namespace blorvik::house
