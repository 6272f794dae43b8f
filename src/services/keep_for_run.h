#pragma once

#include <list>

#include "engine/core/service.h"

namespace blorvik {

/// Makes a `T` that lives until the app ends: the part of a component that must outlast its scene.
template <class T>
T& keepForRun() {
    static RunStatic<std::list<T>> kept;
    return kept->emplace_back();
}

}  // namespace blorvik
