#pragma once

#include <vector>

#include "platform/store/store.h"

namespace blorvik {

class EventQueue;

/// A store with no update to offer, which grants every review, unless its script says otherwise.
class DesktopStore final : public Store {
public:
    /// About as long as a real store takes, so the remote switches are usually there before the answer.
    static constexpr float kAnswerSeconds = 1;

    struct Script {
        UpdateInfo update;
        std::vector<UpdateReport> reports{UpdateReport{}};  ///< What a started update reports, in turn.
        float reportSeconds = kAnswerSeconds;               ///< Between one report and the next, as a download takes.
        StoreError completion = StoreError::None;
        StoreError review = StoreError::None;
    };

    /// What the game has asked for.
    struct History {
        std::vector<UpdateKind> updates;
        int completions = 0;
        int reviews = 0;
    };

    explicit DesktopStore(EventQueue& events) : events_(events) {}

    Script script;
    History history;

    void requestUpdateInfo(Callback<UpdateInfo> answer) override;
    void startUpdate(const UpdateInfo& info, UpdateKind kind, Callback<UpdateReport> ended) override;
    void completeUpdate(Callback<StoreError> ended) override;
    void requestReview(Callback<StoreError, ReviewTicket> answer) override;
    void launchReview(ReviewTicket ticket, Action ended) override;

private:
    EventQueue& events_;
};

}  // namespace blorvik
