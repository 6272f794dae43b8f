#pragma once

#include <array>

#include "content/models/people/figure.h"

namespace blorvik {

/// Something to wear that fits every player character.
struct WearableItem {
    Design design;
    Joint joint;  ///< On the crown it is a hat.
    int price;    ///< 0 is free.
};

inline constexpr int kItemCount = 6;
inline constexpr int kWeaponCount = 7;

/// The first is what a new player wears.
extern const std::array<WearableItem, kItemCount> kWearableItems;
/// In the order of the weapon bag. Each stands along +Y from its grip at the origin, about 0.9 m tall.
extern const std::array<Design, kWeaponCount> kWeapons;

}  // namespace blorvik
