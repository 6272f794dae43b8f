#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

/// The one money wallet, kept for the whole run. The first run of an installation gets the starting balance.
class GameEconomy : public Component {
public:
    static inline Ref<GameEconomy> Instance;
    static inline const Setting<float> MONEY_KEY{"PlayerMoney", 0};

    float currentMoney = 0;  ///< For reading; the operations below change it.

    void AddMoney(float amount);
    /// Pays, with the cash sound, if the balance covers `amount`.
    bool SpendMoney(float amount);
    bool CanBuy(float cost) const { return cost <= currentMoney; }
    float GetMoney() const { return currentMoney; }
    void SetMoney(float amount);

private:
    void onCreate() override;
    void onEnable() override;
    void onPause(bool paused) override;
    void onQuit() override { SaveMoney(); }
    void SaveMoney() const;
};

/// Money as it is shown, without a currency sign: "999", "1.5K", "1.23M", "2B".
std::string FormatNumber(float number);

/// Takes the settings to the disk every so often, and when the app is paused or quit.
class SettingsFlusher : public Component {
private:
    void onUpdate() override;
    void onPause(bool paused) override;
    void onQuit() override;

    float _timer = 0;
};

}  // namespace blorvik
