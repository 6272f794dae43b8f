#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Text;

inline const Setting<int> kCoins{"coins", 0};

/// The wallet of coins, which buy skins and are won in the escape mode. They are not the steal mode's money.
class CoinsManager : public Component {
public:
    static inline Ref<CoinsManager> instance;

    int Get_Coins() const { return kCoins.get(); }
    /// Sums stop at the limits of an int.
    void Add_Coins(int coins);
    /// May leave a debt: callers look at Get_Coins first.
    void Remove_Coins(int coins);

private:
    void onCreate() override;
};

/// Keeps a text on the number of coins.
class CoinsDisplay : public Component {
public:
    Ref<Text> text;

private:
    void onEnable() override { onUpdate(); }
    void onUpdate() override;

    std::optional<int> shown_;
};

}  // namespace blorvik
