/*
 * Keeps the coin total in the settings, and a label in step with it.
 */
#include "frontend/coins.h"

#include "engine/ui/text.h"

namespace blorvik {
namespace {

void changeCoins(std::int64_t by) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits: 2147483647 + 1 gives 2147483648 and is cut back to 2147483647, where an
    // int would overflow.
    kCoins.set(static_cast<int>(std::clamp<std::int64_t>(kCoins.get() + by, Limits::min(), Limits::max())));
}

}  // namespace

void CoinsManager::onCreate() {
    if (!instance) instance = this;
}

void CoinsManager::Add_Coins(int coins) {
    changeCoins(coins);
}

void CoinsManager::Remove_Coins(int coins) {
    changeCoins(-std::int64_t{coins});
}

void CoinsDisplay::onUpdate() {
    // Empty at first, so the first call writes the text even for 0 coins.
    if (shown_ == kCoins.get()) return;
    shown_ = kCoins.get();
    text->format("{}", *shown_);
}

}  // namespace blorvik
