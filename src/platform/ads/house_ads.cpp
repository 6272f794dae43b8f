/*
 * Plays the ad networks from a table of stocks, one for each network and format. Loads are counted
 * and answered through the event queue, and full-screen ads wait in line so that one at a time is
 * open. The update drives the rest: it pays each view once, and opens, counts down or closes the
 * full-screen ad, with the game held meanwhile.
 */
#include "platform/ads/house_ads.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/event_queue.h"

namespace blorvik {

HouseAds::Stock& HouseAds::stock(AdNetwork network, AdFormat format) {
    return stocks_[static_cast<int>(network)][static_cast<int>(format)];
}

void HouseAds::load(AdNetwork network, AdFormat format, std::function<void(Answer)> answered) {
    Stock& asked = stock(network, format);
    ++asked.loads;
    if (asked.answer == Answer::Silence) return;
    // Answer and delay are taken now; a stock changed during the wait affects later loads only.
    events_.post([answered = std::move(answered), answer = asked.answer] { answered(answer); }, asked.loadSeconds);
}

void HouseAds::add(View& view) {
    std::erase_if(views_, [](const Ref<View>& known) { return !known; });
    views_.emplace_back(view);
    onViewAdded(view);
}

void HouseAds::load(View& view) {
    // The owner may destroy the view before the answer comes; the Ref is then empty and the answer
    // is dropped.
    load(view.network, view.format, [view = Ref(view)](Answer answer) {
        if (!view) return;
        // A reload that finds no fill also takes an earlier ad off the screen.
        view->filled = answer == Answer::Fill;
        view->report(view->filled ? AdEventKind::Loaded : AdEventKind::LoadFailed);
    });
}

void HouseAds::show(AdNetwork network, AdFormat format, Report report) {
    Stock& asked = stock(network, format);
    ++asked.shows;
    if (asked.showFails) {
        events_.post([report = std::move(report)] { report(AdEventKind::ShowFailed); });
    } else {
        waiting_.push_back({network, format, std::move(report), format == AdFormat::Rewarded ? kRewardSeconds : 0});
    }
}

std::vector<Ref<HouseAds::View>> HouseAds::viewsOnScreen() const {
    std::vector<Ref<View>> shown = views_;
    std::erase_if(shown, [](const Ref<View>& view) { return !view || !view->isOnScreen(); });
    return shown;
}

void HouseAds::closeFullScreen() {
    if (open_) open_->closing = true;
}

void HouseAds::clickFullScreen() {
    if (open_) events_.post([report = open_->report] { report(AdEventKind::Clicked); });
}

void HouseAds::click(View& view) {
    events_.post([view = Ref(view)] {
        if (view) view->report(AdEventKind::Clicked);
    });
}

void HouseAds::update(float elapsed) {
    for (const Ref<View>& view : views_) {
        // The exchange is reached only for a view on screen, so a hidden or unfilled one keeps its
        // payment for later. Once paid, a view reports no further impression, even after a reload.
        if (!view || !view->isOnScreen() || std::exchange(view->paid, true)) continue;
        events_.post([view] {
            for (const AdEventKind kind : {AdEventKind::Impression, AdEventKind::Paid}) {
                // Checked before each report, because a handler of the impression may destroy the
                // view.
                if (view) view->report(kind);
            }
        });
    }

    if (!open_) {
        if (!waiting_.empty()) openNext();
    } else if (open_->closing) {
        finishOpen();
    } else {
        open_->secondsLeft = std::max(0.0F, open_->secondsLeft - elapsed);
    }
}

void HouseAds::openNext() {
    // Out of the queue before anything is reported: a handler may ask for another ad, which then
    // lines up behind this one.
    open_ = std::move(waiting_.front());
    waiting_.pop_front();
    engine().setHeld(true);
    for (const AdEventKind kind : {AdEventKind::Opened, AdEventKind::Impression, AdEventKind::Paid}) {
        open_->report(kind);
    }
}

void HouseAds::finishOpen() {
    // Emptied first, so handlers find no ad open. Closing a rewarded ad after 2 of its 3 seconds
    // leaves 1, and no reward is reported.
    const FullScreen ad = *std::exchange(open_, std::nullopt);
    // The reward waits for the close, so that the player sees and hears what it brings.
    if (ad.format == AdFormat::Rewarded && ad.secondsLeft <= 0) ad.report(AdEventKind::Rewarded);
    // A handler may ask for the next ad here. It joins waiting_ at once, and the game then stays
    // held between the two.
    ad.report(AdEventKind::Closed);
    // The focus returns last: the game knows by then that it comes back from an ad.
    if (waiting_.empty()) engine().setHeld(false);
}

}  // namespace blorvik
