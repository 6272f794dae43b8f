#pragma once

#include "content/ui/ui_kit.h"

// Working panels that more than one scene shows. The dialogs begin hidden.
namespace blorvik {

class SettingPannel;
class Shope;

/// Has a button click audibly and call `action`.
void onTap(Button& button, Action action);

/// The big button at the foot of a title page. Space presses it.
Button& addPlayButton(Node& page);

/// The wallet's balance in a pill; 250 by 56 suits it.
Node& addMoneyDisplay(Node& parent, const Placement& placement);
/// The same for coins.
Node& addCoinsDisplay(Node& parent, const Placement& placement);

/// Icons that rain over the whole screen for two seconds each time the node is shown. It begins hidden.
Node& addShower(Node& parent, std::string_view name, std::string_view icon = "cash");

struct SettingsDialog {
    SettingPannel& panel;
    Button& close;  ///< Unwired: the menu and the HUD each close it their own way.
};

/// With `wayHome` it has a button that leaves the game for the menu.
SettingsDialog addSettingsDialog(Node& parent, bool wayHome);

struct ShopDialog {
    Shope& shop;
    Button& close;  ///< Already closes the shop, but silently.
};

/// Every grant that needs no choice in the world, each for a rewarded ad. The scene needs a `PlayerPrefManager`.
ShopDialog addShopDialog(Node& parent);

/// A picture above a few words, to fill a dialog's body down to a row of buttons. Gives that row.
Node& addMessage(const Dialog& dialog, std::string_view icon, std::string_view text);

struct AdBreakNotice {
    Dialog dialog;
    Button& watch;
};

/// The notice that the steal mode's countdown has run out. Its buttons are left to the HUD to wire.
AdBreakNotice addAdBreakNotice(Node& parent);

}  // namespace blorvik
