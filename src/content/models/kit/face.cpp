/*
 * Draws cartoon faces as marks on a head that is already built. An Eye or a Mouth is turned into
 * outlines, which go to the Model as decals and strokes, and one description of the +X side serves
 * for both halves of a pair. Marks are laid from back to front, so the order of the calls decides
 * what covers what. When the Model is far, fine details are left out and outlines get fewer
 * corners.
 */
#include "content/models/kit/face.h"

namespace blorvik {

using namespace palette;

namespace {

/// Puts the origin of an outline in its middle, as a decal needs it.
void addCenteredDecal(Model& m, Outline outline, const Paint& paint, Vec2 at, float bulge = 0) {
    Vec2 middle{0};
    for (Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    for (Vec2& point : outline) point -= middle;
    m.decal(outline, paint, at + middle, bulge);
}

// The lid is the part of an oval, 1.2 times the eye's size, that lies above a chord at radii.y *
// (1 - 2 * lid): 0.5 gives an edge of 0 degrees, through the middle. A slant above 0 shifts both
// ends of the arc, which lowers the one nearer the nose.
void addLid(Model& m, const Eye& eye, Vec2 radii) {
    const float edge = glm::degrees(std::asin((1 - 2 * eye.lid) / 1.2F));
    const Outline lid = arcOutline(radii * 1.2F, edge + eye.slant, 180 - edge + eye.slant, 9);
    addCenteredDecal(m, lid, eye.skin, eye.at);
    const Vec2 from = lid.front();
    const Vec2 to = lid.back();
    m.stroke({from, blend(from, to, 0.25F), blend(from, to, 0.5F), blend(from, to, 0.75F), to}, eye.size * 0.2F, kInk,
             eye.at);
}

/// An open mouth whose corners turn up. `dip` is how far the middle of the upper lip hangs below them.
void addOpenLips(Model& m, Vec2 radii, float dip, bool grins) {
    // The arc runs under the mouth from left to right and the upper lip comes back from right to
    // left, so that together they make one outline that does not cross itself.
    Outline lips = arcOutline(radii, 180, 360, m.isFar() ? 4 : 11);
    Outline upperLip;
    for (float x : {0.82F, 0.4F, 0.0F, -0.4F, -0.82F}) upperLip.emplace_back(x * radii.x, dip * (x * x - 1));
    if (!m.isFar()) lips.insert(lips.end(), upperLip.begin(), upperLip.end());
    addCenteredDecal(m, lips, fading(kWine, kInk), Vec2{0});
    if (m.isFar()) return;
    m.decal(ovalOutline(radii * Vec2{0.45, 0.2}, 8), kCoral, {0, -radii.y * 0.74F});
    if (grins) m.stroke(upperLip, radii.y * 0.22F, glowing(kWhite, 0.5F), {0, -radii.y * 0.14F});
}

void addTeeth(Model& m, const Mouth& mouth, float lipDrop) {
    // A buck tooth spans 0.13 to 2.03 units from the middle, which leaves a slim gap between the
    // two, and its top touches the lip.
    const float unit = mouth.width / 10;
    const Paint enamel = glowing(kWhite, 0.5F);
    m.mirrored([&] {
        if (mouth.teeth == Teeth::Buck)
            m.decal(rectangleOutline({unit * 1.9F, unit * 2.4F}), enamel, {unit * 1.08F, -lipDrop - unit * 1.2F});
        if (mouth.teeth == Teeth::Fangs) {
            m.decal({{-unit, unit * 0.7F}, {0, -unit * 1.3F}, {unit, unit * 0.7F}}, enamel,
                    {unit * 2.6F, -lipDrop * 0.7F - unit * 0.7F});
        }
    });
}

}  // namespace

void addEye(Model& m, const Eye& eye) {
    const Vec2 radii{eye.size, eye.size * eye.tall};
    const Vec2 iris = radii * eye.pupil;
    // The room between iris and rim scales the gaze, so 1 along one axis brings the iris just to
    // the rim. By default the room is 0.041 across and the iris moves 0.014 inwards; a pupil of 1
    // leaves no room.
    const Vec2 center = eye.at + eye.gaze * (radii - iris);
    // A little glow keeps eyes bright in the shade and at night.
    const Paint white = glowing(kWhite, 0.6F);
    if (m.isFar()) {
        // Six corners cover about 83% of a true oval; 1.1 times the size, so 1.21 times the area,
        // makes up for it.
        if (eye.pupil < 1) m.decal(ovalOutline(radii * 1.1F, 6), white, eye.at);
        m.decal(ovalOutline(iris * 1.1F, 6), kInk, center);
        return;
    }
    if (eye.pupil < 1) {
        m.decal(ovalOutline(radii * 1.09F, 18), kInk, eye.at);
        m.decal(ovalOutline(radii, 18), white, eye.at);
    }
    if (eye.iris == kInk) {
        m.decal(ovalOutline(iris, 14), kInk, center);
    } else {
        m.decal(ovalOutline(iris, 14), glowing(fading(eye.iris, eye.iris.shaded(0.45F)), 0.5F), center);
        m.decal(ovalOutline(iris * 0.62F, 10), kInk, center);
    }
    // Both radii come from iris.x, so the highlights stay round in a tall eye.
    m.decal(ovalOutline(Vec2{iris.x * 0.34F}, 8), glowing(kWhite), center + iris * Vec2{0.3, 0.4});
    m.decal(ovalOutline(Vec2{iris.x * 0.16F}, 5), glowing(kWhite), center - iris * Vec2{0.35, 0.42});
    if (eye.lid > 0) addLid(m, eye, radii);
}

void addEyes(Model& m, const Eye& eye) {
    m.joint("Eyes", {0, eye.at.y, 0}, [&] { m.mirrored([&] { addEye(m, eye); }); });
}

void addBrows(Model& m, Vec2 at, float width, float slant, Color color) {
    if (m.isFar()) return;
    m.mirrored([&] {
        m.group({.at = {at, 0}, .turn = {0, 0, slant}}, [&] {
            m.stroke(arcOutline({width * 0.6F, width * 0.3F}, 30, 150, 4), width * 0.26F, color);
        });
    });
}

void addMouth(Model& m, const Mouth& mouth) {
    const float half = mouth.width / 2;
    // Up to a width of about 0.17 the line is 16% of it; beyond that it thickens more slowly, to
    // 0.028 at a width of 0.2.
    const float line = std::min(mouth.width * 0.16F, 0.02F + mouth.width * 0.04F);
    const float drop = half * mouth.depth;
    const int corners = m.isFar() ? 4 : 9;
    m.group({.at = {mouth.at, 0}}, [&] {
        // How far below the mouth's corners the teeth begin; a frown and a round mouth leave it at
        // 0.
        float lipDrop = 0;
        switch (mouth.lips) {
            case Lips::Smile:
                m.stroke(arcOutline({half, drop * 0.6F}, 195, 345, corners), line, kInk);
                lipDrop = drop * 0.6F;
                break;
            case Lips::Frown: m.stroke(arcOutline({half, drop * 0.5F}, 20, 160, corners), line, kInk); break;
            case Lips::Cat:
                m.mirrored([&] {
                    m.stroke(arcOutline({half / 2, drop * 0.45F}, 180, 350, corners * 2 / 3), line, kInk,
                             {half / 2, 0});
                });
                lipDrop = drop * 0.35F;
                break;
            case Lips::Round: m.decal(ovalOutline({half, drop}, corners + 1), fading(kRed, kInk), Vec2{0}); break;
            case Lips::Open:
            case Lips::Grin:
                lipDrop = drop * 0.2F;
                addOpenLips(m, {half, drop}, lipDrop, mouth.lips == Lips::Grin);
                break;
        }
        m.nearOnly([&] { addTeeth(m, mouth, lipDrop); });
    });
}

void addCheeks(Model& m, Vec2 at, float size, Color color) {
    if (!m.isFar()) m.mirrored([&] { m.decal(ovalOutline({size, size * 0.68F}, 8), color, at); });
}

}  // namespace blorvik
