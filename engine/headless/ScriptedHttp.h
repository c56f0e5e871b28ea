#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/headless/Recent.h"
#include "engine/platform/HttpClient.h"

namespace engine {

/// Answers each request in the next frame, without a network.
class ScriptedHttp : public HttpClient {
public:
    /// Far more than a test reads after one gesture, while a game goes on asking for as long as it runs.
    static constexpr std::size_t kKeptRequests = 64;

    void get(HttpRequest request, Completion completion) override;
    void deliver() override;

    /// Makes every request succeed with this body.
    void answerWith(std::string body);

    /// Makes the answers (their tags are filled in). While it is empty, every request fails.
    std::function<HttpResponse(const HttpRequest&)> server;
    /// The latest requests, the newest last.
    Recent<HttpRequest> requests{kKeptRequests};

private:
    std::vector<std::pair<HttpRequest, Completion>> pending_;
};

}  // namespace engine
