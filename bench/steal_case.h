#pragma once

#include "cases.h"

namespace blorvik {

/// The steal world at its fullest: a look all round from the upper storey of a full base, then a walk up the avenue.
BenchCase stealCase();

}  // namespace blorvik
