#pragma once

#include <string>

#include "engine/scene/component.h"

namespace blorvik {

class Text;

/// Keeps a text on the wallet's balance.
class MoneyUpdater : public Component {
public:
    Ref<Text> moneyText;
    float updateIntervalSeconds = 0.1F;  ///< Real time.

    void ForceRefresh();
    static std::string FormatNumber(float number);

private:
    void onEnable() override { ForceRefresh(); }
    void onUpdate() override;
    void show(float amount);

    float _timeSinceLastUpdate = 0;
    float _lastDisplayedMoney = -1;
};

}  // namespace blorvik
