#include "cases.h"

#include "steal_case.h"

namespace blorvik {

std::vector<BenchCase> benchCases() {
    return {
        {.name = "menu", .scene = "Menu"},
        stealCase(),
        {.name = "house", .scene = "House"},
    };
}

}  // namespace blorvik
