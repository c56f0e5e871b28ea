#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string tag;
};

struct HttpResponse {
    std::string tag;
    /// A whole answer with a status of 200 to 299 arrived.
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
};

/// Fetches addresses without holding up a frame.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Returns at once; `completion` runs on the main thread in a later frame.
    virtual void get(HttpRequest request, Completion completion) = 0;
    /// Runs the completions of finished requests. The director calls it every frame.
    virtual void deliver() = 0;
};

}  // namespace engine
