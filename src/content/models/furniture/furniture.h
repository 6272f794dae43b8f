#pragma once

#include "content/models/kit/model.h"

/// The large pieces of a home. All are solid, stand on their origin and show their front to +Z.
namespace blorvik::furniture {

// Seats and tables

void sofa(Model& m);
/// Its seat is 0.4 m high, and the sitter's hips belong over the origin.
void armchair(Model& m);
void chair(Model& m);
void highChair(Model& m);
void beanbag(Model& m);
/// 0.6 m high.
void sideTable(Model& m);
/// 0.94 m high, with 0.86 m to crawl under.
void diningTable(Model& m);
/// 0.75 m high.
void desk(Model& m);

// Storage

/// 0.85 m high.
void sideboard(Model& m);
void toyCupboard(Model& m);
/// 0.6 m high.
void bedsideTable(Model& m);
void bookcase(Model& m);
/// Stands open, with room for a child between the clothes.
void wardrobe(Model& m);
/// The middle of its shelf at 1 m is left bare.
void storageRack(Model& m);
/// 0.8 m high.
void crate(Model& m);
void cartons(Model& m);
void toyChest(Model& m);

// Kitchen and laundry. Units are 1.2 m wide and 0.9 m high.

void counter(Model& m);
void sink(Model& m);
void stove(Model& m);
void fridge(Model& m);
/// 0.95 m high.
void washingMachine(Model& m);
void ironingBoard(Model& m);
void laundryBasket(Model& m);

// Beds

/// Lies along X, with 1.1 m to crawl under.
void loftBed(Model& m);
void doubleBed(Model& m);
void cot(Model& m);
/// Open at the front, to crawl into.
void playTent(Model& m);

// Pastimes

void television(Model& m);
void piano(Model& m);
void grandfatherClock(Model& m);
void fireplace(Model& m);

}  // namespace blorvik::furniture
