#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace blorvik {

/// One situation to measure. Every hook is optional.
struct BenchCase {
    std::string_view name;
    std::string_view scene;
    std::function<void()> beforeLoad;          ///< Stores the settings and saves that the scene should find.
    std::function<void()> afterLoad;           ///< Skips the cutscene.
    std::function<void(float progress)> play;  ///< Before each frame: moves the player from 0, the start, to 1.
    std::function<int(int times)> multiply;    ///< Brings the creatures up to so many times theirs; returns how many.
};

std::vector<BenchCase> benchCases();

}  // namespace blorvik
