#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/ui/motion.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

// The pieces that every screen is made of. Each function adds one child to `parent`, which must still be dormant.
// An icon is named by its file in assets/art/icons. Buttons make no sound: their handlers do.
namespace blorvik {

class HoldButton;
class Joystick;
class LookPad;

// Containers

/// A canvas.
Node& addScreen(Node& parent, std::string_view name, int sortOrder = 0);
/// Fills the part of the screen that is clear of notches.
Node& addPage(Node& parent, std::string_view name);
/// An unseen rectangle to place things in.
Node& addGroup(Node& parent, std::string_view name, const Placement& placement = {});
/// Each lines up its active children, which only need a size: `sized({200, 80})`.
Node& addRow(Node& parent, std::string_view name, const Placement& placement, float spacing,
             Vec2 align = anchor::kCenter);
Node& addColumn(Node& parent, std::string_view name, const Placement& placement, float spacing,
                Vec2 align = anchor::kCenter);
Node& addGrid(Node& parent, std::string_view name, const Placement& placement, int columns, Vec2 spacing);
/// A sideways list. Add the entries to its `content->node()`.
ScrollView& addScrollRow(Node& parent, std::string_view name, const Placement& placement, float spacing);

inline Placement sized(Vec2 size) {
    return centered(size);
}

// Pictures and text

Image& addBox(Node& parent, std::string_view name, const Placement& placement, const BoxStyle& style);
/// A raised plate.
Image& addCard(Node& parent, std::string_view name, const Placement& placement, Color color = theme::kPaper);
/// The node is named after the icon.
Image& addIcon(Node& parent, std::string_view icon, const Placement& placement);
Image& addPicture(Node& parent, std::string_view name, Sprite sprite, const Placement& placement);
/// About 3.2 times as wide as high.
Image& addLogo(Node& parent, const Placement& placement);
/// Turning sunbeams, to put behind a prize.
Image& addRays(Node& parent, const Placement& placement, Color color = theme::kYellow);
/// Darkens the whole screen and keeps fingers from what is beneath.
Image& addShade(Node& parent, std::string_view name, float strength = 0.72F);
/// An opaque, sunlit page that hides what is beneath. `sun` is where its beams meet, from the middle.
Node& addBackdrop(Node& parent, std::string_view name, Color color = theme::kBlue, Vec2 sun = Vec2{0});

/// One outlined line, which shrinks to fit.
Text& addLabel(Node& parent, std::string_view name, std::string_view text, const Placement& placement, float size = 32,
               Color color = theme::kWhite);
/// Wrapping ink text, for dialogs and cards.
Text& addParagraph(Node& parent, std::string_view name, std::string_view text, const Placement& placement,
                   float size = 30);
/// A counter or a short notice on dark glass, with an icon unless that is empty. The text's parent is the pill.
Text& addPill(Node& parent, std::string_view name, std::string_view icon, std::string_view text,
              const Placement& placement);
/// A title on a ribbon, about 76 high. The text's parent is the ribbon.
Text& addRibbon(Node& parent, std::string_view title, const Placement& placement, Color color = theme::kBlue);
/// Gives the image to `setFill`; its parent is the whole bar.
Image& addProgressBar(Node& parent, std::string_view name, const Placement& placement, Color color = theme::kGreen);

// Controls. Their placements must have a fixed height, from which the text and the icon take their sizes.

struct ButtonLook {
    std::string_view text{};
    std::string_view icon{};
    Color color = theme::kGreen;
    Hotkey key = Hotkey::None;
};

/// A raised button with a text, an icon, or both side by side.
Button& addButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look);
/// A square button that its icon fills, with the text as a caption across its foot.
Button& addIconButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look);
/// The same as a disc, for actions in play.
Button& addRoundButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look);
/// A round button that holds the input button `action` down.
HoldButton& addHoldButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look,
                          std::string action);
/// Names the key that presses a button, on its upper left corner.
void addKeyCap(Button& button, std::string_view key);
/// The look of every button that leads to an ad.
Button& addAdButton(Node& parent, std::string_view name, const Placement& placement, std::string_view text);
/// A card that can be pressed; fill it as you like.
Button& addCardButton(Node& parent, std::string_view name, const Placement& placement, Color color = theme::kPaper);
/// In the top left corner of a page. Esc presses it.
Button& addBackButton(Node& page);
/// Greys a button while `affordable` says no. It can still be pressed, to be told why it fails.
void greyWhenUnaffordable(Button& button, std::function<bool()> affordable);
/// The same for the plain price in `price` against `balance`.
void greyWhenUnaffordable(Button& button, const Text& price, std::function<float()> balance);
/// The text of a button that was made with one.
Text& labelOf(Button& button);

/// A screen that rings the control that the keys have focused, for as long as the player uses them. Give it a sort
/// order above every other screen's.
Node& addFocusRing(Node& parent, int sortOrder);

/// From 0 to 1.
Slider& addSlider(Node& parent, std::string_view name, const Placement& placement, Color color = theme::kGreen);
/// Takes the lower left of its parent. Add it after the look pad and before the buttons.
Joystick& addJoystick(Node& parent, std::string xAxis, std::string yAxis);
/// Unseen, over the whole parent. Add it first.
LookPad& addLookPad(Node& parent, std::string xAxis, std::string yAxis);

// Dialogs

struct Window {
    Node& frame;
    Node& body;  ///< The paper below the ribbon: 60 narrower and 90 lower than the frame.
    Text& title;
};

/// Framed paper with a title ribbon that stands 34 above it. It pops in.
Window addWindow(Node& parent, std::string_view title, const Placement& placement, Color color = theme::kBlue);

struct DialogLook {
    std::string_view title{};
    Vec2 size{600, 420};  ///< Up to 590 high, and 920 wide beside an ad.
    Color color = theme::kBlue;
    bool closable = true;
    bool besideAd = false;  ///< Moves right as far as it must to clear the medium rectangle.
};

struct Dialog {
    Node& root;  ///< The shade. Show and hide this, and put the panel's component on it.
    Node& body;
    Text& title;
    Button* close;  ///< Null unless closable. Esc presses it; what it does is yours to wire.
};

/// A window that pops in over a shaded screen. It begins hidden.
Dialog addDialog(Node& parent, std::string_view name, const DialogLook& look);

// Shapes. A screen is laid out for a wide window; these say what changes when it is taller than it is wide.

struct TallLook {
    Vec2 shift{0};       ///< Moves the node, in its parent's units.
    Vec2 size{0};        ///< Its size instead, unless 0.
    int columns = 0;     ///< Of its grid or row, which then becomes a grid; unless 0.
    float spacing = -1;  ///< Between the rows of that grid, unless negative.
};

/// Gives the node that look while the screen is tall, and its own again when it is wide.
void whenTall(Node& node, const TallLook& look);

// Wiring

/// For `button.onClick.wire(hides(dialog.root))`.
Action shows(Node& node);
Action hides(Node& node);

}  // namespace blorvik
