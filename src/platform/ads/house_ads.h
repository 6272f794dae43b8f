#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "platform/ads/ad_types.h"

namespace blorvik {

class EventQueue;

/// The placeholder ads that stand in for both networks on the desktop: what they answer, and what is on screen.
/// The two clients translate to and from it; drawing it is the content's business.
class HouseAds : public Service<HouseAds> {
public:
    static constexpr float kRewardSeconds = 3;

    // Canvas units. Screens keep clear of these.
    static constexpr Vec2 kSmallBanner{320, 50};
    static constexpr Vec2 kLargestBanner{400, 56};
    static constexpr Vec2 kMediumRectangle{300, 250};

    enum class Answer { Fill, NoFill, Empty, Silence };

    /// How one network treats one format, and how often it has been asked.
    struct Stock {
        Answer answer = Answer::Fill;
        float loadSeconds = 0;
        bool showFails = false;
        int loads = 0;
        int shows = 0;  ///< Of full-screen ads.
    };

    using Report = std::function<void(AdEventKind)>;

    /// A banner or a medium rectangle. Its client owns it.
    struct View : Object {
        AdNetwork network = AdNetwork::Max;
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::TopCenter;
        Vec2 size{0};
        Color background{0, 0, 0, 0};
        bool visible = false;
        bool filled = false;
        bool paid = false;
        Report report;

        bool isOnScreen() const { return visible && filled; }
    };

    /// An ad that covers the game.
    struct FullScreen {
        AdNetwork network;
        AdFormat format;
        Report report;
        float secondsLeft = 0;  ///< Until the reward is earned.
        bool closing = false;
    };

    explicit HouseAds(EventQueue& events) : events_(events) {}

    Event<View&> onViewAdded;

    Stock& stock(AdNetwork network, AdFormat format);

    // For the clients.

    /// Answers later, as the stock says, or never.
    void load(AdNetwork network, AdFormat format, std::function<void(Answer)> answered);
    void add(View& view);
    void load(View& view);
    /// Opens the ad on the next frame, or once those before it have been closed.
    void show(AdNetwork network, AdFormat format, Report report);

    // For the player.

    const FullScreen* fullScreen() const { return open_ ? &*open_ : nullptr; }
    std::vector<Ref<View>> viewsOnScreen() const;
    /// A rewarded ad pays only if its countdown has run out.
    void closeFullScreen();
    void clickFullScreen();
    void click(View& view);

    void update(float elapsed);

private:
    static constexpr int kFormats = static_cast<int>(AdFormat::AppOpen) + 1;

    void openNext();
    void finishOpen();

    EventQueue& events_;
    std::array<std::array<Stock, kFormats>, 2> stocks_;
    std::vector<Ref<View>> views_;
    std::deque<FullScreen> waiting_;
    std::optional<FullScreen> open_;
};

inline HouseAds& houseAds() {
    return HouseAds::get();
}

}  // namespace blorvik
