#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class Button;

/// Asks whether the player really wants to leave.
class ExitPannel : public Component {
public:
    Ref<Button> ExitButton;
    Ref<Button> CancelButton;

    void OnExitClick();
    void OnCancelClick();

private:
    void onEnable() override;
    void onStart() override;
};

/// Invites the player to rate the game in the store.
class RateusPannel : public Component {
public:
    Ref<Button> RatueUSbtn;
    Ref<Button> HomeButton;

    void OnRateUsClick();
    void OnHomeClick();
    void soundpopplay();

private:
    void onEnable() override;
    void onStart() override;
};

/// The watch-ad side of the steal mode's ad break. Closing the panel is left to the scene.
class REMOVEADSpANNEL : public Component {
public:
    void OnShowadClicked();

private:
    void onEnable() override;
};

/// Shows a notice for as long as the device has no network.
class NoInternetPanel : public Component {
public:
    Ref<Node> nointernetpopup;
    Ref<Button> retrybtn;

    void OnRetryClick();
    Routine CheckInternetConnection();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void refresh();

    RoutineHandle watch_;
};

/// Tells the player that the money does not cover a price, and points to the shop.
class NotEnoughCash : public Component {
public:
    Ref<Button> close;
    Ref<Button> shope;

private:
    void onEnable() override;
    void onStart() override;
    void dismiss();
};

/// Spends `price` if the wallet covers it; otherwise opens the menu's not-enough-money pop-up and returns false.
bool payOrOfferShop(int price);

}  // namespace blorvik
