/*
 * Gives each live Object a slot and the slot's current generation. Destruction raises the
 * generation, which turns every Ref to the object null at once, and frees the slot for reuse.
 */
#include "engine/core/ref.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace blorvik {

constinit std::vector<std::uint32_t> detail::generations;

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
        // Starts at 1 because generation 0 names nothing.
        detail::generations.push_back(1);
    }
    id_ = {.slot = freeSlots.back(), .generation = detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    // A slot whose generations have run out is retired.
    if (++detail::generations[id_.slot] != 0) freeSlots.push_back(id_.slot);
}

void detail::throwNullRef(const char* where) {
    constexpr std::string_view kBeforeType = "T = ";
    std::string_view type = where;
    // The compiler's function text ends like "T = Node]": cut up to the name, then drop the
    // bracket.
    type.remove_prefix(type.find(kBeforeType) + kBeforeType.size());
    type.remove_suffix(1);
    throw SceneError(fmt::format("a reference to {} is unset, or its target is gone", type));
}

}  // namespace blorvik
