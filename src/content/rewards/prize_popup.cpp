/*
 * Builds a hidden popup whose whole show is one clip of kEnd seconds, played by an Animator on the
 * popup's root. The clip finds what it moves by name, so "Prize", "Icon" and the "Star" names here
 * must match the nodes that are added. The picture and the count start empty and are returned for
 * the owner to fill.
 */
#include "content/rewards/prize_popup.h"

#include "engine/anim/graph.h"
#include "frontend/rewards/prize.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr int kStars = 12;
constexpr float kEnd = Korvanne::kPrizeSeconds;

/// Adds the stars behind the prize, and to `clip` their flight from the time `start`.
void addStarBurst(Node& parent, Clip& clip, float start) {
    // Stars sit 30 degrees apart from 15 degrees on, the even ones larger, farther out and turning
    // the other way. An even star covers 88% of its 290, about 255, by 0.4 seconds after the
    // start, and drifts through the rest until the end.
    for (int i = 0; i < kStars; ++i) {
        const bool outer = i % 2 == 0;
        const std::string name = fmt::format("Star {}", i);
        addPicture(parent, name, "icons/star", centered(Vec2{outer ? 62.0F : 40.0F}));
        const Vec3 away = euler(0, 0, (static_cast<float>(i) + 0.5F) * 360 / kStars) * kUp * (outer ? 290.0F : 230.0F);
        clip.move(name, {{start + 0.1F, Vec3{0}}, {start + 0.4F, away * 0.88F}, {kEnd, away}})
            .turn(name, {{start, Vec3{0}}, {kEnd, {0, 0, outer ? 160 : -220}}});
    }
}

/// In with a bounce at the time `start`, and out with a hop at the end.
Clip leapClip(float start) {
    // The keys stay in order of time while start + 0.4 is no later than kEnd - 0.3, which limits
    // the delay a caller can ask for.
    const Clip::Keys sizes{{start, Vec3{0}},       {start + 0.22F, Vec3{1.15F}}, {start + 0.4F, Vec3{1}},
                           {kEnd - 0.3F, Vec3{1}}, {kEnd - 0.2F, Vec3{1.08F}},   {kEnd, Vec3{0}}};
    return Clip("clip", kEnd)
        .scale("Prize", sizes)
        .wave(Clip::Channel::Turn, "Icon", Vec3{0}, {0, 0, 7}, 3)
        .value("Shade", {{start, 0}, {start + 0.2F, 1}, {kEnd - 0.2F, 1}, {kEnd, 0}});
}

}  // namespace

PrizePopup addPrizePopup(Node& parent, const PrizeLook& look) {
    Image& shade = addShade(parent, "PrizePopup", 0.82F);
    Node& root = shade.node().setActive(false);
    root.require<Widget>().blocksTouches = false;
    Node& prize = addGroup(root, "Prize", centered(Vec2{400}, look.offset));
    Clip clip = leapClip(look.delay);

    addPicture(prize, "Glow", "glow", centered(Vec2{700})).color = kOrange;
    addRays(prize, centered(Vec2{760}));
    addStarBurst(prize, clip, look.delay);
    addBox(prize, "Medal", centered(Vec2{290}), raisedBox(kYellow, kRound));
    addBox(prize, "Inlay", centered(Vec2{236}, {0, 3}),
           {.radius = kRound, .top = kWhite, .bottom = kPaper, .border = 4, .borderColor = kOrange});
    Image& icon = addPicture(prize, "Icon", {}, centered(Vec2{180}, {0, 10}));
    addRibbon(prize, look.heading, centered({340, 76}, {0, 178}), kPink);
    Text& count = addLabel(prize, "Count", "", centered({360, 130}, {0, -150}), 110);

    auto& animator = root.add<Animator>();
    // The clip is moved away here, so its tracks, the stars' among them, must be complete by now.
    animator.setGraph(makeClipGraph({std::move(clip)}));
    animator.bindValue("Shade", shade, [&shade](float strength) { shade.color.a = strength; });
    return {root, icon, count};
}

}  // namespace blorvik
