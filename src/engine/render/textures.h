#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace blorvik {

/// One layer for each `Pattern`, holding half of the factor for the surface's colour. It is left bound.
gl::Texture makePatternTexture();

/// How many metres one repeat of the pattern covers.
float patternSize(Pattern pattern);

/// One layer for each `Shape`, holding its coverage. It is left bound.
gl::Texture makeShapeTexture();

}  // namespace blorvik
