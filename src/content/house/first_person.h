#pragma once

#include "content/house/level.h"

namespace blorvik::house {

/// The boy with his camera, standing at a place. What he carries belongs below his `cameraTransform`.
PlayerController& addPlayer(Node& root, const Place& place);

/// Has him see stars and reel, whatever else his camera is playing.
void knockSilly(PlayerController& player);

inline constexpr const char* kFoundClip = "Found";  ///< The camera's, when he is dragged from hiding.

}  // namespace blorvik::house
