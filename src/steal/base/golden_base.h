#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace blorvik {

/// A part of the player's base that the golden-base grant gilds, with all that is below it.
class MakeItGolden : public Component {
public:
    std::optional<Material> goldenMaterial;

    void MakeGolden();

private:
    void onStart() override;
};

}  // namespace blorvik
