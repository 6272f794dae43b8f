/*
 * Draws placeholder ads from state that the house ads service holds, and sends the player's clicks
 * and closes back to it. One component keeps a card for each banner or medium rectangle that the
 * service announces; the other builds a single page while a full-screen ad is open. Both refresh
 * on the engine's platform events and copy the service's state to the screen, without deciding
 * when an ad starts or ends. The button handlers just call the service, and a later refresh
 * changes the picture.
 */
#include "content/startup/house_ad_screens.h"

#include <cmath>

#include "content/startup/system_layers.h"
#include "content/ui/ui_kit.h"
#include "engine/engine.h"
#include "platform/ads/house_ads.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr float kRectangleMargin = 10;
constexpr float kBannerMargin = 4;

/// Says on every ad that it is one, and not a real one.
void addPlaceholderTag(Node& parent, const Placement& placement) {
    Node& tag = addBox(parent, "Tag", placement, flatBox(kInk.withAlpha(0.75F), kRound)).node();
    // The text grows with the tag: a tag 16 high gets text of about 10.6, and one 42 high about
    // 27.7.
    addParagraph(tag, "Text", "PLACEHOLDER AD", stretched(), placement.size.y * 0.66F).style.color = kYellow;
}

// Banners and medium rectangles

BoxStyle posterBox(Color color, float radius) {
    return {.radius = radius, .top = blend(color, kWhite, 0.3F), .bottom = color, .border = 3, .borderColor = kInk};
}

void fillBanner(Node& card) {
    addBox(card, "Poster", stretched(), posterBox(kTeal, 14));
    addIcon(card, "creature", pinned(anchor::kLeft, {10, 0}, Vec2{40}));
    addIcon(card, "star", pinned(anchor::kRight, {-12, 0}, Vec2{32}));
    addLabel(card, "Slogan", "YOUR AD HERE!", centered({190, 28}, {0, 8}), 21);
    addPlaceholderTag(card, centered({112, 16}, {0, -12}));
}

void fillRectangle(Node& card) {
    addBox(card, "Poster", stretched(), posterBox(kPink, 22));
    addPicture(card, "Beams", "rays", centered(Vec2{220}, {0, 12})).color = kWhite.withAlpha(0.6F);
    addIcon(card, "creature", centered(Vec2{120}, {0, 14}));
    addIcon(card, "star", centered(Vec2{40}, {-98, 44}));
    addIcon(card, "heart", centered(Vec2{40}, {98, -4}));
    addLabel(card, "Slogan", "YOUR AD HERE!", pinned(anchor::kBottom, {0, 18}, {270, 48}), 34);
    addPlaceholderTag(card, pinned(anchor::kTop, {0, -12}, {150, 22}));
}

// Reads the position as a cell of a three by three grid and turns it into an anchor, with y
// counted upwards. Position 7 is column 1, row 2, so the corner is (0.5, 0), the bottom centre.
// The margin points from there to the middle of the screen: a banner moves by (0, 4), and a
// rectangle at position 0 by (10, -10).
Placement placementOf(const HouseAds::View& view) {
    // Relies on the positions being numbered from 0 at the top left, along each row and then down.
    const int column = static_cast<int>(view.position) % 3;
    const int row = static_cast<int>(view.position) / 3;
    const Vec2 corner{column / 2.0F, 1 - row / 2.0F};
    const float margin = view.format == AdFormat::Banner ? kBannerMargin : kRectangleMargin;
    return pinned(corner, (anchor::kCenter - corner) * 2.0F * margin, view.size);
}

/// Keeps a card on screen for every banner and medium rectangle that shows.
class AdViewCards : public Component {
    struct Card {
        // An empty reference is the sign that the service has dropped the view, and that the card
        // has to go too.
        Ref<HouseAds::View> view;
        Ref<Widget> widget;
        Ref<Image> background;
    };

    void onCreate() override {
        // Views that exist already are not looked for, so this component has to be in place before
        // the first one is added.
        houseAds().onViewAdded.add(this, &AdViewCards::addCardFor);
        engine().onPlatformEvents.add(this, &AdViewCards::refresh);
    }

    void addCardFor(HouseAds::View& view) {
        const bool isBanner = view.format == AdFormat::Banner;
        node().buildChild(isBanner ? "Banner" : "MediumRectangle", [&](Node& card) {
            cards_.push_back({view, card.add<Widget>(), card.add<Image>()});
            auto& button = card.add<Button>();
            button.squash = 0.03F;
            // Keeps keyboard focus from landing on an ad while the player moves between the game's
            // own buttons.
            button.focusable = false;
            button.onClick.wire(view, [&view] { houseAds().click(view); });
            (isBanner ? fillBanner : fillRectangle)(card);
            // Hidden until refresh has given it a place and a background, or it could show for a
            // moment without them.
            card.setActive(false);
        });
    }

    void refresh() {
        // The predicate also destroys the node, which works because erase_if applies it exactly
        // once to each card. This sweep has to come before the loop below, which uses the views
        // without testing them.
        std::erase_if(cards_, [](const Card& card) {
            if (!card.view) card.widget->node().destroy();
            return !card.view;
        });
        for (const auto& [view, widget, background] : cards_) {
            widget->node().setActive(view->isOnScreen());
            if (!view->isOnScreen()) continue;
            // Placed anew on each refresh, so a change in the view's position or size needs no
            // event of its own.
            widget->place(placementOf(*view));
            background->color = view->background;
        }
    }

    std::vector<Card> cards_;
};

// Full-screen ads

struct Poster {
    Color color;
    std::string_view icon;
    std::string_view headline;
    std::string_view action;  ///< On the button that ends it.
};

Poster posterFor(AdFormat format) {
    if (format == AdFormat::Rewarded) return {kPurple, "gift", "YOUR REWARD IS READY!", "COLLECT"};
    if (format == AdFormat::AppOpen) return {kOrange, "star", "GOOD TO SEE YOU!", "CONTINUE"};
    // Formats without a line above end up with this poster.
    return {kTeal, "creature", "TIME FOR A STRETCH!", "CONTINUE"};
}

/// Shows the full-screen ad that is open. The game is held meanwhile, so it moves with the platform's events.
class FullScreenAdPage : public Component {
    void onCreate() override { engine().onPlatformEvents.add(this, &FullScreenAdPage::refresh); }

    void refresh() {
        const HouseAds::FullScreen* ad = houseAds().fullScreen();
        if (page_ && !ad) {
            page_->setActive(false).destroy();
            // Cleared so that the next ad builds a fresh page, with the poster of its own format.
            page_ = nullptr;
        }
        if (!ad) return;
        // fill runs within this call and sets the other references, which the lines below use
        // without a test.
        if (!page_) page_ = node().buildChild("HouseAd", [&](Node& page) { fill(page, posterFor(ad->format)); });

        const bool waiting = ad->secondsLeft > 0;
        countdown_->setActive(waiting);
        finish_->setActive(!waiting);
        headline_->setText(waiting ? "STAY FOR YOUR REWARD!" : posterFor(ad->format).headline);
        // Fills up as the wait runs down: with half of the reward seconds left the bar is half
        // full, and at 0 it is full.
        progress_->setFill(1 - ad->secondsLeft / HouseAds::kRewardSeconds);
        // Rounded up, so 0.2 seconds still reads as 1 and the text does not show 0 during the
        // wait.
        secondsText_->format("REWARD IN {:.0f}", std::ceil(ad->secondsLeft));

        // Wrapped before the cast, since a float loses its fine steps in a long session. Nothing
        // jumps at the wrap: in 360 seconds the beams make 14 whole turns, and the two sines 180
        // and 360 whole cycles.
        const auto time = static_cast<float>(std::fmod(realTime(), 360.0));
        beams_->setLocalRotation(euler(0, 0, -14 * time));
        picture_->setLocalRotation(euler(0, 0, 6 * std::sin(time * kPi)));
        picture_->setLocalScale(1 + 0.05F * std::sin(time * 2 * kPi));
    }

    void fill(Node& page, const Poster& poster) {
        // Shared by Finish and Close, and Close can be pressed during the countdown too. Nothing
        // is passed on, so the service has to tell from its own state whether the wait was over.
        const auto close = [] { houseAds().closeFullScreen(); };
        page.add<Widget>().blocksTouches = true;
        page.add<Image>().box = {.top = poster.color, .bottom = blend(poster.color, kInk, 0.6F)};

        Image& beams = addPicture(page, "Beams", "rays", centered(Vec2{760}, {0, 70}));
        beams.color = kWhite.withAlpha(0.45F);
        beams_ = beams.node();
        picture_ = addIcon(page, poster.icon, centered(Vec2{260}, {0, 90})).node();
        auto& clickable = picture_->add<Button>();
        clickable.focusable = false;
        clickable.onClick.wire([] { houseAds().clickFullScreen(); });
        // Left empty because refresh sets the text right after the page is built, and changes it
        // when the wait ends.
        headline_ = addLabel(page, "Headline", "", centered({900, 80}, {0, -100}), 58);
        addLabel(page, "Note", "On a phone, a real ad would play here.", centered({900, 40}, {0, -160}), 28, kPaper);

        // The countdown and the finish button take the same place, which works because refresh
        // shows one or the other.
        const Placement foot = centered({380, 88}, {0, -258});
        countdown_ = addGroup(page, "Countdown", foot);
        progress_ = addProgressBar(*countdown_, "Bar", centered({460, 56}));
        secondsText_ = addLabel(*countdown_, "Seconds", "", stretched(), 30);
        Button& finish = addButton(page, "Finish", foot, {.text = poster.action, .key = Hotkey::Space});
        finish.onClick.wire(close);
        finish_ = finish.node();

        Node& corners = addPage(page, "Corners");
        addPlaceholderTag(corners, pinned(anchor::kTopLeft, {kMargin, -kMargin}, {270, 42}));
        addRoundButton(corners, "Close", pinned(anchor::kTopRight, {-kMargin, -kMargin}, Vec2{kTouchSize}),
                       {.icon = "close", .color = kRed, .key = Hotkey::Escape})
            .onClick.wire(close);
    }

    Ref<Node> page_;
    Ref<Node> beams_;
    Ref<Node> picture_;
    Ref<Node> countdown_;
    Ref<Node> finish_;
    Ref<Image> progress_;
    Ref<Text> headline_;
    Ref<Text> secondsText_;
};

}  // namespace

// The two screens need separate sort orders: the start-up screen lies between them, so it covers
// banners but is itself covered by a full-screen ad.
void addHouseAdScreens(Node& parent) {
    addPage(addScreen(parent, "AdViews", sort_order::kAdViews), "AdViewPage").add<AdViewCards>();
    addScreen(parent, "FullScreenAds", sort_order::kFullScreenAd).add<FullScreenAdPage>();
}

}  // namespace blorvik
