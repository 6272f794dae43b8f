#include "cases.h"

#include "house_case.h"
#include "steal_case.h"

namespace blorvik {

std::vector<BenchCase> benchCases() {
    return {
        {.name = "menu", .scene = "Menu"},
        stealCase(),
        houseCase(),
    };
}

}  // namespace blorvik
