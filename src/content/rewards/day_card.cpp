/*
 * Builds one card of the week and the looks laid on it for its states. addDayCard leaves the
 * picture and the amount empty for its caller to fill, and returns references that addSpotlight
 * and addClaimedStamp build on. What covers what follows from the order of siblings, so the order
 * of the add calls matters.
 */
#include "content/rewards/day_card.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{184, 186};
constexpr float kGap = 18;
constexpr float kRadius = 24;
// As tall as two rows and the gap between them: 2 * 186 + 18 = 390.
constexpr Vec2 kLastCardSize{228, 2 * kCardSize.y + kGap};
constexpr int kColumns = 3;

// The cells count down from the top left while y grows upwards, hence the minus. Day 4 falls in
// cell {1, 1}, so its middle is pinned at {3 + 202 + 92, -(6 + 204 + 93)} = {297, -303}.
Placement placeOf(int day) {
    const bool last = day == kDaysInWeek - 1;
    const Vec2 size = last ? kLastCardSize : kCardSize;
    const Vec2 cell = last ? Vec2{kColumns, 0} : Vec2{day % kColumns, day / kColumns};
    const Vec2 middle = Vec2{3, 6} + cell * (kCardSize + kGap) + size / 2.0F;
    Placement place = pinned(anchor::kTopLeft, {middle.x, -middle.y}, size);
    place.pivot = anchor::kCenter;
    return place;
}

/// On a tall screen the last day stands below the others rather than beside them.
Vec2 tallShiftOfLastDay() {
    // Must agree with placeOf: the middle moves from x = 723 to 297, under the middle column, and
    // down by 408, which keeps the gap of 18 below the second row.
    const float besideX = 3 + kColumns * (kCardSize.x + kGap) + kLastCardSize.x / 2;
    const float belowX = 3 + (kColumns * kCardSize.x + (kColumns - 1) * kGap) / 2;
    const float belowY = 2 * (kCardSize.y + kGap);
    return {belowX - besideX, -belowY};
}

}  // namespace

DayCard addDayCard(Node& body, int day) {
    const bool last = day == kDaysInWeek - 1;
    Node& root = addCard(body, fmt::format("Day {}", day + 1), placeOf(day), last ? kPink : rgb(0x7fcdff)).node();
    if (last) whenTall(root, {.shift = tallShiftOfLastDay()});
    Node& backing = addGroup(root, "Backing");
    if (last) addRays(backing, centered(Vec2{250}, {0, 10}), kWhite);

    Image& icon = addPicture(root, "Prize", {}, last ? centered(Vec2{180}, {0, 14}) : centered(Vec2{96}, {0, 2}));
    if (last) icon.node().add<Sway>(SwayStyle{.bob = 5, .rock = 3, .period = 2.2F});
    Text& amount = last ? addLabel(root, "Amount", "", pinned(anchor::kBottom, {0, 34}, {200, 72}), 62, kYellow)
                        : addLabel(root, "Amount", "", pinned(anchor::kBottom, {0, 12}, {160, 46}), 38);

    Image& header = addBox(root, "Header", pinned(anchor::kTop, {0, 8}, {last ? 160 : 132, 44}),
                           {.radius = kRound, .top = kWhite, .bottom = kPaper, .border = 4, .borderColor = kInk});
    addParagraph(header.node(), "Day", fmt::format("DAY {}", day + 1), stretched(), 27);
    return {root, backing, header, icon, amount};
}

Node& addSpotlight(const DayCard& card) {
    Node& spotlight = addGroup(card.backing, "Spotlight");
    addBox(spotlight, "Halo", stretched(Insets::all(-9)), {.radius = kRadius + 8, .top = kOrange, .blur = 12});
    addBox(spotlight, "Face", stretched(), raisedBox(kYellow, kRadius)).node().add<Shine>();
    addRays(spotlight, centered(Vec2{card.root.require<Widget>().size.x}), kWhite);
    return spotlight;
}

Node& addClaimedStamp(const DayCard& card) {
    Node& cover = addCard(card.root, "Claimed", stretched(), rgb(0xc9f5b8)).node();
    // Taking the amount's index slips the cover in over the prize but under the amount and the
    // header.
    cover.setSiblingIndex(card.amount.node().siblingIndex());
    addIcon(cover, "tick_badge", centered(card.icon.node().require<Widget>().size * 0.9F, {0, 8})).node().add<PopIn>();
    return cover;
}

}  // namespace blorvik
