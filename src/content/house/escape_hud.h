#pragma once

#include "content/house/level.h"
#include "content/ui/shared_panels.h"

// The screen of the level and of the punishment.
namespace blorvik {
class ClipPlayer;
}

namespace blorvik::house {

/// The hub, with its wallet and the boy's voice.
GameManger& addHub(Node& root);

/// The layers, with what both scenes show: the look pad, the coins, the subtitles, and pause with its panel.
Hud addHud(Node& root, GameManger& hub);

HoldButton& addCrouchButton(const Hud& hud, PlayerController& player, const Placement& placement,
                            std::string_view caption = {});

/// The stick, the buttons and the read-outs of the level.
void addLevelControls(Level& level);

/// The fade, the blood, the lives screen, and the panels of the settings, the breaks and the two endings.
void addLevelPanels(Level& level);

/// Ends the punishment.
void addFailPanel(const Hud& hud, GameManger& hub);

/// Darkens the edges of the screen, and leaves its middle clear. It needs no picture: one of the screen's size would
/// cost a texture read in every pixel.
BoxStyle vignette();
/// A full-screen box that clips fade by the value "Opacity".
ClipPlayer& addFader(Node& parent, std::string_view name, const BoxStyle& style, Color color);

}  // namespace blorvik::house
