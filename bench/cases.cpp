#include "cases.h"

namespace blorvik {

std::vector<BenchCase> benchCases() {
    return {
        {.name = "steal", .scene = "Steal"},
        {.name = "house", .scene = "House"},
    };
}

}  // namespace blorvik
