#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace blorvik {

inline constexpr int kPatternTexels = 256;

/// One layer for each `Pattern`, holding half of the factor for the surface's colour. It is left bound.
/// The shader filters it itself, which in software takes two reads instead of eight: a texel also holds three of its
/// neighbours, and the smaller copies stand in a column to the right, each as far up as it is wide.
gl::Texture makePatternTexture();

/// How many metres one repeat of the pattern covers.
float patternSize(Pattern pattern);

/// One layer for each `Shape`, holding its coverage. It is left bound.
gl::Texture makeShapeTexture();

}  // namespace blorvik
