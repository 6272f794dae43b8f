#pragma once

#include <cstddef>

namespace blorvik {

/// How often this thread has called operator new.
std::size_t allocationCount();

}  // namespace blorvik
