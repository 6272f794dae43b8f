#pragma once

#include "content/models/kit/model.h"

// Faces are marks (see Model::decal): build the head first, then its face, then whatever stands in front of it.
// Positions are x and y as seen along Z; of a pair, the one at +X is given.
namespace blorvik {

struct Eye {
    Vec2 at{0};
    float size = 0.12F;  ///< Half its width.
    float tall = 1.2F;   ///< Height over width.
    Color iris = palette::kInk;
    float pupil = 0.66F;         ///< The iris's share of the eye. At 1 it is a bead with no white.
    Vec2 gaze{-0.35F, -0.1F};    ///< Where the iris sits, from -1 to 1; a little inwards looks friendly.
    float lid = 0;               ///< How far the upper lid is down, from 0 to 1.
    float slant = 0;             ///< Degrees that the lid sinks towards the nose: fierce above 0, sad below.
    Color skin = palette::kInk;  ///< Of the lid.
};

enum class Lips { Smile, Frown, Cat, Open, Round, Grin };
enum class Teeth { None, Buck, Fangs };

struct Mouth {
    Vec2 at{0};  ///< The middle of the line between its corners.
    float width = 0.2F;
    Lips lips = Lips::Smile;
    Teeth teeth = Teeth::None;
    float depth = 1;  ///< Scales how far it curves or opens.
};

void addEye(Model& m, const Eye& eye);
/// Both eyes, on a joint "Eyes" that blinks when it is flattened in Y.
void addEyes(Model& m, const Eye& eye);
/// `slant` is as for a lid.
void addBrows(Model& m, Vec2 at, float width, float slant = 0, Color color = palette::kInk);
void addMouth(Model& m, const Mouth& mouth);
void addCheeks(Model& m, Vec2 at, float size, Color color = palette::kPink);

}  // namespace blorvik
