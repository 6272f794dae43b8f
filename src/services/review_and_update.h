#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/store/store.h"

namespace blorvik {

/// Asks the store to show its review prompt. It lasts for the whole run.
class ReviewPrompt : public Object {
public:
    void RequestReview();

private:
    void onAnswer(StoreError error, ReviewTicket ticket);
    void onFlowEnded();

    std::optional<ReviewTicket> reviewInfo;
};

/// Takes the store's in-app update from the check to its completion. It lasts for the whole run, since a download
/// goes on long after the scene that asked for it is gone.
class StoreUpdate : public Object {
public:
    void CheckForUpdate();
    void StartImmediateUpdate(const UpdateInfo& info);
    void StartFlexibleUpdate(const UpdateInfo& info);

private:
    void onUpdateInfo(UpdateInfo info);
    void OnFlexibleUpdateCompleted(UpdateReport request);
    void CompleteFlexibleUpdate();
    void onCompletionEnded(StoreError error);

    bool isCompletingUpdate = false;  ///< Once for the run, however many checks find the update.
};

/// Looks for a newer version of the game when it starts, and provides the review prompt.
class GoogleReviewAndUpdate : public Component {
public:
    /// That of the component created last. It goes on working after the component's scene is gone.
    static inline Ref<ReviewPrompt> Instace;

    void CheckForUpdate() { updates_->CheckForUpdate(); }
    void StartImmediateUpdate(const UpdateInfo& info) { updates_->StartImmediateUpdate(info); }
    void StartFlexibleUpdate(const UpdateInfo& info) { updates_->StartFlexibleUpdate(info); }

private:
    void onCreate() override;
    void onStart() override;

    static inline Ref<StoreUpdate> updates_;  ///< One for the run.
};

}  // namespace blorvik
