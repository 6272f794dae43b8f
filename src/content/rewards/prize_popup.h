#pragma once

#include "content/ui/ui_kit.h"

namespace blorvik {

struct PrizePopup {
    Node& root;
    Image& icon;
    Text& count;
};

/// A prize that leaps up in a burst of stars under `heading`, over a darkened screen. It begins hidden, and takes
/// no touches. `offset` is from the middle of the screen.
PrizePopup addPrizePopup(Node& parent, std::string_view heading, Vec2 offset = Vec2{0});

}  // namespace blorvik
