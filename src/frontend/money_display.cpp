/*
 * Polls the wallet at a real-time interval and rewrites the text only when the balance has moved.
 */
#include "frontend/money_display.h"

#include "engine/ui/text.h"
#include "steal/economy.h"

namespace blorvik {
namespace {

float balance() {
    return GameEconomy::Instance ? GameEconomy::Instance->currentMoney : 0;
}

// The tolerance grows with the amounts: about 0.0005 at 500. The tiny floor is for two zeros,
// where the relative tolerance is 0 and `0 < 0` would call them different.
bool nearlyEqual(float a, float b) {
    const float tolerance = 1e-6F * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

std::string MoneyUpdater::FormatNumber(float number) {
    // The namespace is needed: a bare FormatNumber would find this method and call itself without
    // end.
    return blorvik::FormatNumber(number);
}

void MoneyUpdater::ForceRefresh() {
    show(balance());
    // So that the next frame looks again, in case the wallet had not loaded yet.
    _timeSinceLastUpdate = updateIntervalSeconds;
    // With 500 on show this leaves 499, so the next check sees a difference and draws even if the
    // balance has not changed.
    _lastDisplayedMoney -= 1;
}

void MoneyUpdater::onUpdate() {
    _timeSinceLastUpdate += realDeltaTime();
    if (_timeSinceLastUpdate < updateIntervalSeconds) return;
    _timeSinceLastUpdate = 0;
    if (!nearlyEqual(balance(), _lastDisplayedMoney)) show(balance());
}

void MoneyUpdater::show(float amount) {
    moneyText->format("$ {}", FormatNumber(amount));
    _lastDisplayedMoney = amount;
}

}  // namespace blorvik
