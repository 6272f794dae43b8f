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

/// Looks for a newer version of the game when it starts, and provides the review prompt.
class GoogleReviewAndUpdate : public Component {
public:
    /// That of the component created last. It goes on working after the component's scene is gone.
    static inline Ref<ReviewPrompt> Instace;

    void CheckForUpdate();
    void StartImmediateUpdate(const UpdateInfo& info);
    void StartFlexibleUpdate(const UpdateInfo& info);

private:
    void onCreate() override;
    void onStart() override;

    void onUpdateInfo(UpdateInfo info);
    void OnFlexibleUpdateCompleted(UpdateReport request);
    void CompleteFlexibleUpdate();
    void onCompletionEnded(StoreError error);

    bool isCompletingUpdate = false;
};

}  // namespace blorvik
