#pragma once

#include <iterator>

namespace blorvik {

/// Whether `list[index]` exists. Stored indices can be anything.
constexpr bool hasIndex(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace blorvik
