#pragma once

#include <string>
#include <string_view>

#include "content/ui/theme.h"

namespace blorvik {
class Image;
class Node;
class Text;
}  // namespace blorvik

namespace blorvik::house {

struct Speaker {
    std::string_view name;
    Color color;
};

inline constexpr Speaker kMom{"MOM", theme::kPink}, kDad{"DAD", theme::kOrange}, kYou{"YOU", theme::kBlue};

/// The card in which a spoken line is written, at the foot of the screen: the words, and a badge with the speaker.
struct CaptionCard {
    Node& card;
    Image& badge;
    Text& name;
    Text& words;

    /// Puts the speaker on the badge, and makes the card as wide as its words.
    void say(const Speaker& speaker, std::string_view line) const;
    /// As wide as the words now on it.
    void fit() const;
};

/// A caption card of `parent`, hidden.
CaptionCard addCaptionCard(Node& parent, std::string name);

/// Writes out, at the foot of `parent`, each line that is spoken to the player or by him.
void addSubtitles(Node& parent);

}  // namespace blorvik::house
