/*
 * Dresses the boy in a skin by giving each of his parts the material at that index.
 */
#include "frontend/characters/wardrobe.h"

#include <array>

#include "engine/render/mesh_renderer.h"

namespace blorvik {

bool Wardrobe::dress(int index) const {
    // Tested before the first assignment, because the arrays below are read without a bounds
    // check.
    if (index < 0 || index >= kSkinCount) return false;
    hair->material = std::array{hair_1, hair_2, hair_3}[index];
    shoes->material = std::array{shoes_1, shoes_2, shoes_3}[index];
    skin->material = std::array{skin_1, skin_2, skin_3}[index];
    shirt->material = std::array{shirt_1, shirt_2, shirt_3}[index];
    pant->material = std::array{pant_1, pant_2, pant_3}[index];
    return true;
}

}  // namespace blorvik
