/*
 * Turns store enums into names by using their value as an index.
 */
#include "platform/store/store.h"

namespace blorvik {

std::string_view nameOf(StoreError error) {
    // Must keep the order and length of StoreError, whose values count up from 0.
    static constexpr std::string_view kNames[] = {"None", "Unavailable", "NotAllowed", "InternalError"};
    return kNames[static_cast<int>(error)];
}

std::string_view nameOf(UpdateStatus status) {
    // The same holds here for UpdateStatus.
    static constexpr std::string_view kNames[] = {"Downloaded", "Canceled", "Failed"};
    return kNames[static_cast<int>(status)];
}

}  // namespace blorvik
