#pragma once

#include "content/models/kit/model.h"

/// What dresses the steal world for Halloween and for the galaxy.
namespace blorvik::props {

/// A lit lantern, 1.2 m across.
void pumpkin(Model& m);
void gravestone(Model& m);
/// 5.5 m tall.
void bareTree(Model& m);
/// 1.8 m tall.
void ghost(Model& m);
/// 1.6 m across, around its origin.
void bat(Model& m);

/// A cluster, 2 m tall.
void addCrystals(Model& m, Color color);
/// Of radius 1, around its origin.
void addPlanet(Model& m, Color below, Color above, bool ringed);
/// 5 m across, around its origin.
void flyingSaucer(Model& m);

// Flat pictures of radius 1 around their origin, painted back to front.
void yinYangMoon(Model& m);
void pumpkinMoon(Model& m);

}  // namespace blorvik::props
