#include "cases.h"

namespace blorvik {

std::vector<BenchCase> benchCases() {
    return {
        {.name = "menu", .scene = "Menu"},
        {.name = "steal", .scene = "Steal"},
        {.name = "house", .scene = "House"},
    };
}

}  // namespace blorvik
