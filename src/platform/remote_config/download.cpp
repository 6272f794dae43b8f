/*
 * Fetches one address with libcurl on a background thread and publishes the outcome through an
 * atomic flag. The thread runs `get`, which sets up the request and hands it to `perform`; curl
 * then passes each piece of the answer to `receive`. An answer counts as a success only if the
 * transfer completes with status 200 and fits the size limit. Destroying the Download requests a
 * stop, which wakes the transfer loop, and then joins the thread.
 */
#include "platform/remote_config/download.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace blorvik {
namespace {

constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 3;
constexpr int kPollMilliseconds = 1000;

struct Body {
    std::string text;
    std::size_t maxBytes;
};

/// Taking less than was offered ends the transfer with CURLE_WRITE_ERROR.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // An answer of exactly maxBytes still fits: with a limit of 1000 and 900 bytes held, a piece
    // of 100 is taken and one of 101 refused.
    if (body.text.size() + count > body.maxBytes) return 0;
    body.text.append(bytes, count);
    return count;
}

/// Like curl_easy_perform, but a stop request ends it at once.
CURLcode perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;

    // Runs on the thread that requests the stop; curl_multi_wakeup may be called from there while
    // this one polls. Declared after `multi`, it is destroyed first, so it cannot touch a handle
    // that is already cleaned up.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
    // There is no message if the loop ended early, through a stop or a failing multi handle. The
    // code is copied out here because the message does not outlive the removal below.
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return code;
}

Download::Result get(const std::string& address, float timeoutSeconds, std::size_t maxBytes,
                     const std::stop_token& stop) {
    // A function-local static is initialised once even when several downloads start together.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (initialised != CURLE_OK || !handle) return {.failure = curl_easy_strerror(CURLE_FAILED_INIT)};

    CURL* request = handle.get();
    Body body{.maxBytes = maxBytes};
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Curl takes 0 as no time limit, so a tiny timeout is raised to 1 ms: 0.0004 seconds would
    // otherwise be cut to 0.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    // Keeps curl from using signals for timeouts, which does not go well with threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that hangs.
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);

    const CURLcode code = perform(request, stop);
    if (code == CURLE_WRITE_ERROR) return {.failure = "the answer is too large"};
    if (code != CURLE_OK) return {.failure = curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    if (status != kStatusOk) return {.failure = fmt::format("the server answered with status {}", status)};
    return {.body = std::move(body.text)};
}

}  // namespace

// The release store comes after the result is written and pairs with the acquire load in
// `result()`, so a reader that sees the flag also sees the whole result.
Download::Download(std::string address, float timeoutSeconds, std::size_t maxBytes)
    : thread_([=, this, address = std::move(address)](const std::stop_token& stop) {
          result_ = get(address, timeoutSeconds, maxBytes, stop);
          done_.store(true, std::memory_order_release);
      }) {}

}  // namespace blorvik
