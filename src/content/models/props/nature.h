#pragma once

#include "content/models/kit/model.h"

/// What grows or lies about outdoors, and the horizon. Trunks and the big rock are solid.
namespace blorvik::props {

// Trees, 5 to 6 m tall.
void oak(Model& m);
void appleTree(Model& m);
void blossomTree(Model& m);
void autumnTree(Model& m);
void pine(Model& m);
void poplar(Model& m);
void palm(Model& m);

// About 1 m tall.
void bush(Model& m);
void floweringBush(Model& m);

// Knee-high clumps.
void tulips(Model& m);
void daisies(Model& m);
void toadstools(Model& m);
void grassTuft(Model& m);

/// 2 m across.
void rock(Model& m);

/// 40 m across and 11 m high.
void hill(Model& m);
/// 50 m across and 34 m high, with snow on top.
void mountain(Model& m);

}  // namespace blorvik::props
