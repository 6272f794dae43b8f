#pragma once

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/storage/settings.h"

namespace blorvik {

class MeshRenderer;

inline constexpr int kSkinCount = 3;
/// The skin that the boy of the escape mode wears.
inline const Setting<int> kSelectedSkin{"selectedcharacter", 0};

/// The boy's five dressable parts, and what each wears in each of the three skins.
struct Wardrobe {
    Ref<MeshRenderer> hair, shoes, skin, shirt, pant;
    Material hair_1, shoes_1, skin_1, shirt_1, pant_1;
    Material hair_2, shoes_2, skin_2, shirt_2, pant_2;
    Material hair_3, shoes_3, skin_3, shirt_3, pant_3;

    /// Changes nothing, and returns false, for an index that is no skin.
    bool dress(int index) const;
};

}  // namespace blorvik
