/*
 * Plays the store from a script: requests are counted in the history and answered through the
 * event queue.
 */
#include "platform/store/desktop_store.h"

#include "platform/event_queue.h"

namespace blorvik {

void DesktopStore::requestUpdateInfo(Callback<UpdateInfo> answer) {
    // The script is read when the answer is delivered, so a change made in the meantime still
    // counts.
    events_.post([this, answer = std::move(answer)] { answer(script.update); }, kAnswerSeconds);
}

void DesktopStore::startUpdate(const UpdateInfo& /*info*/, UpdateKind kind, Callback<UpdateReport> ended) {
    history.updates.push_back(kind);
    float delay = 0;
    for (const UpdateReport& report : script.reports) {
        // Delays add up: three reports at 1 second each arrive after 1, 2 and 3 seconds. The
        // reports are copied now, unlike the other answers.
        delay += script.reportSeconds;
        events_.post([ended, report] { ended(report); }, delay);
    }
}

void DesktopStore::completeUpdate(Callback<StoreError> ended) {
    ++history.completions;
    events_.post([this, ended = std::move(ended)] { ended(script.completion); });
}

void DesktopStore::requestReview(Callback<StoreError, ReviewTicket> answer) {
    // Numbered from 1. The count rises only in launchReview, so two requests before a launch get
    // the same number.
    events_.post([this, answer = std::move(answer)] { answer(script.review, {history.reviews + 1}); }, kAnswerSeconds);
}

void DesktopStore::launchReview(ReviewTicket /*ticket*/, Action ended) {
    ++history.reviews;
    events_.post(std::move(ended));
}

}  // namespace blorvik
