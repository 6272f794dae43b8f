/*
 * Puts a spoken line on screen while its clip is heard. A component hears of each sound that
 * starts, looks its name up in a table, and fills and shows a caption card until shortly after the
 * clip ends. The card only writes and sizes itself, so it can also serve without the component;
 * showing, hiding and timing belong to the component, which is given the card's parts when both
 * are built.
 */
#include "content/house/subtitles.h"

#include "content/ui/ui_kit.h"
#include "engine/audio/audio.h"

namespace blorvik::house {
namespace {

using namespace theme;

// Holds views and a reference, so a row may only name things that live as long as the program, as
// the literals and the `Speaker` constants do.
struct Line {
    std::string_view sound;
    const Speaker& speaker;
    std::string_view text;
};

// The key is the sound's exact name. A spoken clip without a row plays with no words, and of two
// rows with one name the first wins.
constexpr Line kLines[]{
    {"intro/1", kMom, "Look at these grades! You are grounded!"},
    {"intro/2", kMom, "No games, no friends, and no going outside!"},
    {"intro/3", kYou, "Grounded? No way. I need a plan."},
    {"intro/4", kYou, "First, find the storeroom key."},
    {"intro/5", kYou, "Then get the sleeping pills."},
    {"intro/6", kYou, "Then drop them in Dad's drink."},
    {"intro/7", kYou, "Find the main key."},
    {"intro/8", kYou, "Then out the front gate. Freedom!"},
    {"boy/opening", kYou, "I have to get out of here. Where is that storeroom key?"},
    {"boy/pills", kYou, "Got it! Now for the sleeping pills."},
    {"boy/mom_has_key", kYou, "Oh no! I think Mom has got the key."},
    {"boy/find_key", kYou, "Locked. I need a key."},
    {"boy/free", kYou, "Yes! I'm free!"},
    {"boy/hello1", kYou, "Hey! Pick me!"},
    {"boy/hello2", kYou, "Looking good!"},
    {"boy/hello3", kYou, "Let's get out of here!"},
    {"boy/hello4", kYou, "They will never catch me!"},
    {"mother/chase1", kMom, "I see you! Come back here!"},
    {"mother/chase2", kMom, "Stop right there, young man!"},
    {"mother/chase3", kMom, "Where do you think you're going?"},
    {"mother/catch_opening", kMom, "Aha! Caught you!"},
    {"mother/sneaking", kMom, "Sneaking out again, are you?"},
    {"mother/air", kMom, "Just getting some air?"},
    {"mother/told", kMom, "I told you to stay in your room! Now you are in big trouble!"},
    {"mother/yelling2", kMom, "All the way down, and all the way up!"},
    {"mother/yelling3", kMom, "Did you really think I would not notice?"},
    {"mother/yelling5", kMom, "Your grandmother is faster than that!"},
    {"mother/yelling6", kMom, "No dessert for a whole week!"},
    {"mother/yelling7", kMom, "I have eyes in the back of my head, you know."},
    {"mother/yelling8", kMom, "Don't give me that look. Keep going!"},
    {"father/slap_voice", kDad, "Got you!"},
    {"father/sleepy", kDad, "Why am I so sleepy?"},
    {"father/yelling2", kDad, "When I was your age, I did a hundred!"},
    {"father/yelling3", kDad, "You made me miss the big game!"},
    {"father/yelling5", kDad, "You call that a sit-up?"},
    {"father/yelling6", kDad, "My house, my rules!"},
    {"father/yelling7", kDad, "Just wait until your mother hears about this."},
    {"father/yelling8", kDad, "I'm not tired at all. Keep going!"},
};

/// Listens to every sound that starts, and shows the words of those that it knows.
class Subtitles : public Component {
public:
    Ref<Node> bubble;
    Ref<Image> badge;
    Ref<Text> name, words;

private:
    void onCreate() override { audio().onPlayed.add(this, &Subtitles::show); }
    // Takes the card down together with its pending call.
    void onDisable() override { hide(); }

    void show(Sound sound) {
        constexpr float kLingerSeconds = 1;
        const auto* line = std::ranges::find(kLines, sound.name(), &Line::sound);
        // Leaves before `hide`, so that a sound without words does not wipe a line that is still
        // being read.
        if (line == std::end(kLines) || !isLive()) return;
        // Cancels the last line's timer too. Without this, a 3 s clip begun at 0 would take down
        // at 4 s a line that began at 2 s.
        hide();
        CaptionCard{*bubble, *badge, *name, *words}.say(line->speaker, line->text);
        bubble->setActive(true);
        // A clip of 2.5 s keeps its words up for 3.5 s.
        callLater("hide", sound.length() + kLingerSeconds, &Subtitles::hide, TimeBase::Real);
    }

    void hide() {
        // Finds the call by the name given in `show`, so the two strings must stay alike.
        cancelCalls("hide");
        bubble->setActive(false);
    }
};

}  // namespace

void CaptionCard::say(const Speaker& speaker, std::string_view line) const {
    name.setText(speaker.name);
    badge.box = raisedBox(speaker.color, kRound);
    // Must come before `fit`, which measures the words that are on the card.
    words.setText(line);
    fit();
}

void CaptionCard::fit() const {
    constexpr float kWidest = 680;  // Between the stick and the buttons.
    // The words' side insets take 44 of the 56. A text 400 wide gives a card of 456; one of 700
    // would need 756, and stops at 680.
    card.require<Widget>().size.x = std::min(words.measure(0).x + 56, kWidest);
}

CaptionCard addCaptionCard(Node& parent, std::string name) {
    Node& card = addCard(parent, std::move(name), pinned(anchor::kBottom, {0, 16}, {600, 70})).node().setActive(false);
    card.add<PopIn>();
    Text& words = addParagraph(card, "Words", "", stretched({22, 8, 22, 12}), 30);
    words.style.wrap = false;
    // Its style is left empty, since `say` paints the badge in the speaker's colour.
    Image& badge = addBox(card, "Speaker", pinned(anchor::kTopLeft, {18, 30}, {96, 42}), {});
    Text& speaker = addLabel(badge.node(), "Name", "", stretched({6, 0, 6, 6}), 24);
    return {card, badge, speaker, words};
}

void addSubtitles(Node& parent) {
    Node& holder = addGroup(parent, "Subtitles");
    // Sits on the holder and not on the card: the card is switched off between lines, and a
    // component on it would not be live to show the next one.
    auto& subtitles = holder.add<Subtitles>();
    const CaptionCard card = addCaptionCard(holder, "Subtitle");
    subtitles.bubble = card.card;
    subtitles.badge = card.badge;
    subtitles.name = card.name;
    subtitles.words = card.words;
}

}  // namespace blorvik::house
