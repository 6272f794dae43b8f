/*
 * Keeps the player's balance and prints amounts for labels. Payments and purchases both go through
 * SetMoney, which caps the balance and stores it in the settings at once. The flusher then flushes
 * the settings on a timer, on pause and on quit.
 */
#include "steal/economy.h"

#include <locale>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "steal/audio_manager.h"
#include "steal/entitlements.h"

namespace blorvik {
namespace {

const Setting<int> kFirstTimer{"firsttimer", 0};
constexpr float kStartingMoney = 1000;
constexpr float kStartingSpeed = 5;
constexpr float kFlushSeconds = 20;

char deviceDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // The environment names a locale that is not installed.
    }
}

/// `number / unit` with at most two decimals, halves rounded up.
std::string shortQuotient(double number, double unit) {
    static const char kSeparator = deviceDecimalSeparator();
    // With a unit of 1000, 1234 becomes 1.23, 1500 becomes 1.50 and is trimmed to 1.5, and 2000
    // ends as 2. Trimming stops at the point, so the zeros of a whole 100 stay; it looks for '.',
    // so the device's separator goes in last.
    std::string text = fmt::format("{:.2f}", std::round(number * 100 / unit) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    std::ranges::replace(text, '.', kSeparator);
    return text;
}

}  // namespace

void GameEconomy::onCreate() {
    if (!claimInstance(Instance)) return;
    node().keepAcrossScenes();
    currentMoney = std::max(MONEY_KEY.get(), 0.0F);
}

void GameEconomy::onEnable() {
    if (kFirstTimer.get() != 0) return;
    kFirstTimer.set(1);
    Instance->AddMoney(kStartingMoney);
    kPlayerSpeed.set(kStartingSpeed);
}

void GameEconomy::onPause(bool paused) {
    if (paused) SaveMoney();
}

void GameEconomy::AddMoney(float amount) {
    SetMoney(currentMoney + amount);
}

bool GameEconomy::SpendMoney(float amount) {
    if (!CanBuy(amount)) {
        logWarning("Not enough money! Needed: {} | Current: {}", amount, currentMoney);
        return false;
    }
    playSound(&AudioManager::Cash);
    SetMoney(currentMoney - amount);
    logInfo("Money Spent: -{} | Total: {}", amount, currentMoney);
    return true;
}

void GameEconomy::SetMoney(float amount) {
    // A float sum past the largest value becomes infinity; the cap brings it back to a finite
    // number.
    currentMoney = std::min(amount, std::numeric_limits<float>::max());
    SaveMoney();
}

void GameEconomy::SaveMoney() const {
    MONEY_KEY.set(currentMoney);
}

std::string FormatNumber(float number) {
    // Largest first, since the first match wins: 2500000 gives 2.5M, not 2500K. Amounts below
    // 1000, negative ones included, get no suffix.
    constexpr std::pair<double, char> kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [unit, suffix] : kUnits) {
        if (number >= unit) return shortQuotient(number, unit) + suffix;
    }
    return fmt::format("{:.0f}", std::round(number) + 0.0F);  // The sum turns -0 into 0.
}

void SettingsFlusher::onUpdate() {
    _timer += realDeltaTime();
    if (_timer < kFlushSeconds) return;
    _timer = 0;
    settings().flush();
}

void SettingsFlusher::onPause(bool paused) {
    if (paused) settings().flush();
}

void SettingsFlusher::onQuit() {
    settings().flush();
}

}  // namespace blorvik
