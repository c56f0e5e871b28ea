/*
 * Runs HTTP transfers through libcurl's multi interface on one worker thread and hands the results
 * to whichever thread calls `deliver`. `get` queues a transfer and wakes the worker, which opens
 * it, drives it beside the others and queues it as finished; `deliver` then takes the finished
 * ones and runs their completions. One lock guards both queues. `worker_` itself has no lock, so
 * `get` and `deliver` belong on the same thread.
 */
#include "engine/net/CurlClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Owned.h"

namespace engine {

namespace {

constexpr long kConnectSeconds = 30;
constexpr long kTransferSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr int kLongestWaitMs = 1000;
constexpr std::size_t kLargestBody = 1 << 20;

struct Transfer {
    std::string url;
    HttpResponse response;
    HttpClient::Completion completion;
    Owned<CURL, curl_easy_cleanup> handle;
};

using Transfers = std::list<Transfer>;

// The unnamed size is 1 by libcurl's contract, so `count` is in bytes.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response.body;
    // Returning fewer bytes than were offered makes libcurl fail the transfer, so a body over
    // 1048576 bytes ends as an error, not as a shortened success.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

// libcurl keeps the transfer's address for `appendToBody`, so the transfer must not move in memory
// while the handle is open.
CURL* open(Transfer& transfer) {
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up when closing.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    return handle;
}

void recordOutcome(Transfer& transfer, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = transfer.response;
    response.status = static_cast<int>(status);
    // A completed exchange can still fail here: 204 / 100 is 2 and succeeds, while 404 gives 4 and
    // an error text.
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (response.succeeded) return;
    response.error =
        result == CURLE_OK ? "the server answered " + std::to_string(status) : curl_easy_strerror(result);
}

}  // namespace

/// A transfer moves from `waiting_` to `active_`, which only the thread touches, and on to `finished_`.
class CurlClient::Worker {
public:
    ~Worker() {
        // The stop is requested before the wake-up, so the woken loop sees it. Only after the join
        // may this thread touch `active_`, whose handles must leave the multi handle before either
        // is cleaned up.
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (const Transfer& transfer : active_)
            curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    void add(Transfer transfer) {
        const std::lock_guard lock(lock_);
        waiting_.push_back(std::move(transfer));
        // Without this, a new request could wait out the poll, up to a second.
        curl_multi_wakeup(multi_.get());
    }

    Transfers takeFinished() {
        const std::lock_guard lock(lock_);
        // Taking the whole list lets completions run without the lock, so one of them may call
        // `get`.
        return std::exchange(finished_, {});
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            collectFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(lock_);
        for (Transfer& transfer : waiting_) curl_multi_add_handle(multi_.get(), open(transfer));
        // Splicing relinks the list nodes without moving them, so the addresses given to libcurl
        // in `open` stay valid.
        active_.splice(active_.end(), waiting_);
    }

    void collectFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
            const auto transfer = std::ranges::find(active_, message->easy_handle,
                                                    [](Transfer& each) { return each.handle.get(); });
            // Removing the handle invalidates the message, so its result is read first.
            recordOutcome(*transfer, message->data.result);
            curl_multi_remove_handle(multi_.get(), transfer->handle.get());
            transfer->handle.reset();
            const std::lock_guard lock(lock_);
            finished_.splice(finished_.end(), active_, transfer);
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::mutex lock_;
    Transfers waiting_;
    Transfers active_;
    Transfers finished_;
    // Declared last, so that all the thread uses exists before it starts.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

CurlClient::CurlClient() = default;
CurlClient::~CurlClient() = default;

void CurlClient::get(HttpRequest request, Completion completion) {
    if (!worker_) {
        // Done before the worker exists, so no libcurl call runs ahead of it.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_unique<Worker>();
    }
    worker_->add({std::move(request.url), {.tag = std::move(request.tag)}, std::move(completion)});
}

void CurlClient::deliver() {
    if (!worker_) return;
    for (const Transfer& transfer : worker_->takeFinished()) transfer.completion(transfer.response);
}

}  // namespace engine
