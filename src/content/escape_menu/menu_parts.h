#pragma once

#include "content/ui/shared_panels.h"

// What the escape mode's menus share with each other, and with its level.
namespace blorvik {

/// The mother calls from the porch while the boy slips away. Both backdrops bring the camera and the music.
void addGardenBackdrop(Node& root);
/// The boy sulks in his room.
void addBedroomBackdrop(Node& root);

/// The mode's name, about 560 by 190.
void addEscapeTitle(Node& parent, const Placement& placement);

struct EscapeLoadingPage {
    Node& root;
    Image& bar;
};

EscapeLoadingPage addEscapeLoadingPage(Node& screen, std::string_view caption = "LOADING...");

/// Gives a slider the range of the look sensitivity.
void setSensitivityRange(Slider& slider);

/// A working `RateUs` dialog. It begins hidden.
Node& addRatingDialog(Node& screen);

}  // namespace blorvik
