#pragma once

#include <atomic>
#include <cstddef>
#include <stop_token>
#include <string>
#include <thread>

namespace blorvik {

/// One http or https request, made on a thread of its own. Destroying it abandons the request at once.
class Download {
public:
    struct Result {
        std::string body;
        std::string failure;  ///< Empty on success. It never names the address.
    };

    Download(std::string address, float timeoutSeconds, std::size_t maxBytes);

    /// Null until the request has ended.
    const Result* result() const { return done_.load(std::memory_order_acquire) ? &result_ : nullptr; }

private:
    Result result_;
    std::atomic<bool> done_ = false;
    std::jthread thread_;  ///< Last, so that it ends before what it writes to.
};

}  // namespace blorvik
