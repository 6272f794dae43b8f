/*
 * Carries a store review and an in-app update through chains of callbacks, in which each answer
 * starts the next step or ends the chain with a log line. An update check leads to an immediate
 * update if Force_update is on, otherwise to a flexible one, whose download ends in a completion
 * call. The component only creates the two run-long objects and starts the check, while those
 * objects hold the state between callbacks.
 */
#include "services/review_and_update.h"

#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "services/keep_for_run.h"
#include "services/remote_configuration.h"

namespace blorvik {

void ReviewPrompt::RequestReview() {
    store().requestReview({this, &ReviewPrompt::onAnswer});
}

void ReviewPrompt::onAnswer(StoreError error, ReviewTicket ticket) {
    if (error != StoreError::None) {
        logInfo("Review request failed: {}", nameOf(error));
        return;
    }
    // Held while the prompt is open and dropped in onFlowEnded(), so the next request works with a
    // ticket of its own.
    reviewInfo = ticket;
    store().launchReview(*reviewInfo, {this, &ReviewPrompt::onFlowEnded});
}

void ReviewPrompt::onFlowEnded() {
    reviewInfo.reset();
    logInfo("Review completed");
}

void GoogleReviewAndUpdate::onCreate() {
    Instace = keepForRun<ReviewPrompt>();
    // Created once and then shared, so isCompletingUpdate carries over to later components,
    // whereas the review prompt above is made anew by each.
    if (!updates_) updates_ = keepForRun<StoreUpdate>();
}

void GoogleReviewAndUpdate::onStart() {
    CheckForUpdate();
}

void StoreUpdate::CheckForUpdate() {
    store().requestUpdateInfo({this, &StoreUpdate::onUpdateInfo});
}

void StoreUpdate::onUpdateInfo(UpdateInfo info) {
    if (info.error != StoreError::None) {
        logError("Update check failed: {}", nameOf(info.error));
        return;
    }
    if (!info.available) {
        logInfo("No update available");
        return;
    }
    const auto* configuration = findComponent<RemoteConfigurationSetting>();
    // With no configuration component in reach, the update counts as not forced and takes the
    // flexible branch.
    if (configuration && configuration->switches->Force_update) {
        if (info.immediateAllowed) StartImmediateUpdate(info);
    } else if (info.flexibleAllowed) {
        StartFlexibleUpdate(info);
    }
}

void StoreUpdate::StartImmediateUpdate(const UpdateInfo& info) {
    store().startUpdate(info, UpdateKind::Immediate, {});
}

void StoreUpdate::StartFlexibleUpdate(const UpdateInfo& info) {
    store().startUpdate(info, UpdateKind::Flexible, {this, &StoreUpdate::OnFlexibleUpdateCompleted});
}

void StoreUpdate::OnFlexibleUpdateCompleted(UpdateReport request) {
    if (request.error != StoreError::None) {
        logError("Flexible update failed: {}", nameOf(request.error));
    } else if (request.status != UpdateStatus::Downloaded) {
        logInfo("Flexible update completed with status: {}", nameOf(request.status));
    } else if (!std::exchange(isCompletingUpdate, true)) {
        // The exchange lets only the first Downloaded report get here.
        CompleteFlexibleUpdate();
    }
}

void StoreUpdate::CompleteFlexibleUpdate() {
    logInfo("Update downloaded; completing update to restart app.");
    store().completeUpdate({this, &StoreUpdate::onCompletionEnded});
}

void StoreUpdate::onCompletionEnded(StoreError error) {
    if (error == StoreError::None) return;
    // A failure clears the flag, so a later Downloaded report can try again.
    isCompletingUpdate = false;
    logError("CompleteUpdate failed: {}", nameOf(error));
}

}  // namespace blorvik
