#pragma once

#include "engine/scene/component.h"
#include "frontend/characters/wardrobe.h"

namespace blorvik {

/// Dresses the boy in the skin that the player chose.
class PlayerTextures : public Component, public Wardrobe {
public:
    /// An index that is no skin changes nothing.
    void Apply_Materials(int index) const { dress(index); }

private:
    void onStart() override { Apply_Materials(kSelectedSkin.get()); }
};

}  // namespace blorvik
