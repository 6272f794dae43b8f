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
    std::function<void()> afterLoad;           ///< Fills the base, skips the cutscene, places the player.
    std::function<void(int frame)> eachFrame;  ///< Plays: walks about, turns the camera.
};

std::vector<BenchCase> benchCases();

}  // namespace blorvik
