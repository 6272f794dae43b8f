/*
 * Reports misuse of services, and keeps the list of run-long statics to drop when the engine
 * clears.
 */
#include "engine/core/service.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace blorvik {
namespace {

struct PendingReset {
    void* target;
    void (*reset)(void*);
};
constinit std::vector<PendingReset> pendingResets;

}  // namespace

void detail::throwMisusedService(const char* problem, const char* where) {
    throw std::logic_error(fmt::format("the service {}: {}", problem, where));
}

void detail::resetAtEndOfRun(void* target, void (*reset)(void*)) {
    pendingResets.push_back({target, reset});
}

void resetRunStatics() {
    while (!pendingResets.empty()) {
        // Copied and popped before the call, since a value's destructor may use another RunStatic
        // and grow the list; the loop then drops that one too.
        const PendingReset pending = pendingResets.back();
        pendingResets.pop_back();
        pending.reset(pending.target);
    }
}

}  // namespace blorvik
