#pragma once

#include <string>

#include "content/models/creatures/creature_kinds.h"
#include "content/steal/layout.h"

// What the steal world's offers are dressed with.
namespace blorvik {

class BlorvikCharacter;
class MeshRenderer;

struct OfferSign {
    std::string title;
    std::string note;  ///< What the player gets.
    Color color;
    bool forAd = true;  ///< Wears the tag that every ad offer has.
    float height = 3.9F;
    float setBack = 1.6F;  ///< Metres behind the offer.
};

/// A billboard behind the origin of `parent`, to be read from +Z and from behind.
Node& addOfferSign(Node& parent, const OfferSign& sign);
/// Lets one draw show all the billboards below `root`, at most kMaxJoints. Each still comes and goes with its node.
void joinOfferSigns(Node& root);
/// Stars that rise around an offer.
Node& addSparkles(Node& parent, Color color);
/// Confetti and a jingle, which play when the node is shown and then put it away. It begins hidden.
Node& addFanfare(Node& parent, Sound jingle);
/// A sound that loops where `parent` is.
void addHum(Node& parent, Sound loop, float volume);
/// A child that shows a model, the further off the larger that is. Its solids stop the camera.
MeshRenderer& addAttraction(Node& parent, std::string name, ModelFunction model, const Place& place = {});
/// A trigger for the player alone.
void addPadZone(Node& node, Vec3 size);

/// The creature, or in the cars mode the car.
const CreatureKind& prizeOfMode(std::string_view creature, std::string_view car);
/// A collectible that stands on a pedestal at the origin of `stand`.
BlorvikCharacter& addPrize(Node& stand, const CreatureKind& kind);
/// "Earns $450 a second".
std::string earningsOf(const CreatureKind& kind);

}  // namespace blorvik
