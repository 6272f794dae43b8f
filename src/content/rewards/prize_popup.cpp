#include "content/rewards/prize_popup.h"

#include "engine/anim/graph.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr int kStars = 12;

/// Adds the stars behind the prize, and their flight to `clip`.
void addStarBurst(Node& parent, Clip& clip) {
    for (int i = 0; i < kStars; ++i) {
        const bool outer = i % 2 == 0;
        const std::string name = fmt::format("Star {}", i);
        addPicture(parent, name, "icons/star", centered(Vec2{outer ? 58.0F : 38.0F}));
        const Vec3 away = euler(0, 0, (static_cast<float>(i) + 0.5F) * 360 / kStars) * kUp * (outer ? 250.0F : 205.0F);
        clip.move(name, {{0.1F, Vec3{0}}, {0.4F, away * 0.88F}, {clip.length(), away}})
            .turn(name, {{0, Vec3{0}}, {clip.length(), {0, 0, outer ? 160 : -220}}})
            .scale(name, {{0.1F, Vec3{0}}, {0.4F, Vec3{1}}, {2.7F, Vec3{1}}, {3.1F, Vec3{0}}});
    }
}

}  // namespace

PrizePopup addPrizePopup(Node& parent, std::string_view heading, Vec2 offset) {
    Node& root = addShade(parent, "PrizePopup", 0.7F).node().setActive(false);
    root.require<Widget>().blocksTouches = false;
    Node& prize = addGroup(root, "Prize", centered(Vec2{400}, offset));

    Clip clip("clip", 3.3F);
    clip.scale("Prize", {{0, Vec3{0.2F}},
                         {0.22F, Vec3{1.15F}},
                         {0.4F, Vec3{1}},
                         {3, Vec3{1}},
                         {3.1F, Vec3{1.08F}},
                         {3.3F, Vec3{0}}})
        .wave(Clip::Channel::Turn, "Icon", Vec3{0}, {0, 0, 7}, 3);

    addRays(prize, centered(Vec2{720}));
    addStarBurst(prize, clip);
    addBox(prize, "Medal", centered(Vec2{290}), raisedBox(kYellow, kRound));
    addBox(prize, "Inlay", centered(Vec2{236}, {0, 3}),
           {.radius = kRound, .top = kWhite, .bottom = kPaper, .border = 4, .borderColor = kOrange});
    Image& icon = addPicture(prize, "Icon", {}, centered(Vec2{180}, {0, 10}));
    addRibbon(prize, heading, centered({340, 76}, {0, 178}), kPink);
    Text& count = addLabel(prize, "Count", "", centered({360, 130}, {0, -150}), 110);

    root.add<Animator>().setGraph(makeClipGraph({std::move(clip)}));
    return {root, icon, count};
}

}  // namespace blorvik
