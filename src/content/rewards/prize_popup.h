#pragma once

#include "content/ui/ui_kit.h"

namespace blorvik {

struct PrizeLook {
    std::string_view heading{};
    Vec2 offset{0};   ///< From the middle of the screen.
    float delay = 0;  ///< Seconds for which what is beneath stays in plain view.
};

struct PrizePopup {
    Node& root;
    Image& icon;
    Text& count;
};

/// A prize that leaps up in a burst of stars over a darkened screen. It begins hidden, and takes no touches.
PrizePopup addPrizePopup(Node& parent, const PrizeLook& look);

}  // namespace blorvik
