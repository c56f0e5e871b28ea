#pragma once

#include <memory>

#include "engine/platform/HttpClient.h"

namespace engine {

/// Fetches HTTP and HTTPS addresses on a worker thread, which the first request starts. Requests still open
/// at its end are dropped at once.
class CurlClient : public HttpClient {
public:
    CurlClient();
    ~CurlClient() override;

    void get(HttpRequest request, Completion completion) override;
    void deliver() override;

private:
    class Worker;

    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
