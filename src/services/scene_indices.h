#pragma once

// The scenes that the rules load by their place in the catalogue.
namespace blorvik {

inline constexpr int kStartupScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kStealScene = 2;

}  // namespace blorvik
