#pragma once

#include "content/models/kit/model.h"

/// What makes a room lived in. What stands on the floor above knee height is solid.
namespace blorvik::furniture {

/// One of a few bright colours that go together, for books, clothes and toys.
Color cheerfulColor(int index);

// On the floor

void addRug(Model& m, Vec2 size, Color field, Color border);
/// Rings of colour, from the outside in.
void addRoundRug(Model& m, float radius, std::initializer_list<Color> rings);
void pottedPlant(Model& m);
void floorLamp(Model& m);
void coatStand(Model& m);
void broomAndBucket(Model& m);
void buildingBlocks(Model& m);
void toyTrain(Model& m);
void teddyBear(Model& m);
void toyRocket(Model& m);
void easel(Model& m);

// On a table

void tableLamp(Model& m);
void flowerVase(Model& m);
void fruitBowl(Model& m);
void globe(Model& m);
void toaster(Model& m);

// On a wall: centred on the origin, with their backs at z = 0.

void landscapePicture(Model& m);
void boatPicture(Model& m);
void flowerPicture(Model& m);
void familyPortrait(Model& m);
void rocketPoster(Model& m);
void rainbow(Model& m);
void mirror(Model& m);
void wallClock(Model& m);
void jarShelf(Model& m);

// Overhead: hanging from the origin.

void ceilingLamp(Model& m);
/// What shines of it while it is on.
void ceilingLampGlow(Model& m);
/// 3.8 m of line along X, with washing on it.
void clothesLine(Model& m);

}  // namespace blorvik::furniture
