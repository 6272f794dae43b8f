#pragma once

#include <optional>

#include "content/models/people/figure.h"

// What all people have in common: a clothed body and a face that can act.
namespace blorvik {

inline constexpr Color kFairSkin = rgb(0xFFD2AE);
inline constexpr Color kTanSkin = rgb(0xEBAE7E);
inline constexpr Color kBrownSkin = rgb(0xB0714A);

/// Faces are lit a little from within, so that they read in the shade.
inline constexpr float kFaceGlow = 0.4F;

struct Outfit {
    Color skin, shirt, trousers, shoes;
    std::optional<Color> stripes, sleeves, hands, shins;
    Color soles = palette::kWhite;
    bool longSleeves = false;
    bool shorts = false;
    float gloss = 0;
};

struct Face {
    Color skin;
    Color iris = rgb(0x7A4422);
    Color brows = palette::kInk;
    float browWeight = 2.6F;
    float browSlant = 0;  ///< Positive is up to no good.
    float smirk = 0;
    float eyeSize = 1;
    int eyeLayer = 1;  ///< Higher over a mask.
    bool lashes = false;
    bool ears = true;
    bool nose = true;
    bool blush = true;
    Color lips = rgb(0x8A2438);
};

void addBody(Figure& figure, const Outfit& outfit);
void addHead(Figure& figure, const Face& face);
/// The ring of stars that a blow leaves.
void addStars(Figure& figure);
/// Hangs `length` metres from the waist.
void addSkirt(Figure& figure, float length, float flare, const Paint& cloth, const Paint& hem);

}  // namespace blorvik
