#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

/// Answers each request in the next frame, without a network.
class ScriptedHttp : public HttpClient {
public:
    void get(HttpRequest request, Completion completion) override;
    void deliver() override;

    /// Makes every request succeed with this body.
    void answerWith(std::string body);

    /// Makes the answers (their tags are filled in). While it is empty, every request fails.
    std::function<HttpResponse(const HttpRequest&)> server;
    std::vector<HttpRequest> requests;

private:
    std::vector<std::pair<HttpRequest, Completion>> pending_;
};

}  // namespace engine
