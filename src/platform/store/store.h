#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace blorvik {

enum class StoreError { None, Unavailable, NotAllowed, InternalError };
enum class UpdateKind { Flexible, Immediate };
enum class UpdateStatus { Downloaded, Canceled, Failed };

std::string_view nameOf(StoreError error);
std::string_view nameOf(UpdateStatus status);

/// What the store knows about a newer version of the game.
struct UpdateInfo {
    StoreError error = StoreError::None;
    bool available = false;
    bool flexibleAllowed = false;
    bool immediateAllowed = false;
};

/// How an update request ended.
struct UpdateReport {
    StoreError error = StoreError::None;
    UpdateStatus status = UpdateStatus::Downloaded;
};

/// The store's leave to show its review prompt once.
struct ReviewTicket {
    int number = 0;
};

/// The app store's in-app review and in-app update. Every answer arrives on a later frame, on the main thread.
class Store : public Service<Store> {
public:
    virtual ~Store() = default;

    virtual void requestUpdateInfo(Callback<UpdateInfo> answer) = 0;

    /// Never lets the store delete asset packs to make room.
    virtual void startUpdate(const UpdateInfo& info, UpdateKind kind, Callback<UpdateReport> ended) = 0;

    /// Installs a downloaded update. On success the store restarts the app.
    virtual void completeUpdate(Callback<StoreError> ended) = 0;

    virtual void requestReview(Callback<StoreError, ReviewTicket> answer) = 0;
    virtual void launchReview(ReviewTicket ticket, Action ended) = 0;
};

inline Store& store() {
    return Store::get();
}

}  // namespace blorvik
