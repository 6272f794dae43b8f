#pragma once

#include "content/ui/ui_kit.h"

// The week of cards that both daily windows show.
namespace blorvik {

inline constexpr int kDaysInWeek = 7;
/// Of a dialog that holds the week above one row of buttons.
inline constexpr Vec2 kWeekDialogSize{900, 584};

struct DayCard {
    Node& root;
    Node& backing;  ///< Over the card's face and under its contents: for the looks of its states.
    Image& header;
    Image& icon;
    Text& amount;
};

/// Puts the card of `day`, from 0, in its place in a dialog's body: two rows of three, and a large one for the last.
DayCard addDayCard(Node& body, int day);
/// A golden face with sunbeams, for the day whose reward waits.
Node& addSpotlight(const DayCard& card);
/// A tick in place of the prize.
Node& addClaimedStamp(const DayCard& card);

}  // namespace blorvik
