/*
 * Holds requests back until `deliver`, which answers them in the order they were made and copies
 * each tag into its response.
 */
#include "engine/headless/ScriptedHttp.h"

namespace engine {

void ScriptedHttp::get(HttpRequest request, Completion completion) {
    requests.push_back(request);
    pending_.emplace_back(std::move(request), std::move(completion));
}

void ScriptedHttp::deliver() {
    // The list is emptied first, so a request made inside a completion waits for the next delivery
    // and cannot disturb this loop.
    for (const auto& [request, completion] : std::exchange(pending_, {})) {
        HttpResponse response = server ? server(request) : HttpResponse{.error = "no network"};
        response.tag = request.tag;
        completion(response);
    }
}

void ScriptedHttp::answerWith(std::string body) {
    server = [body = std::move(body)](const HttpRequest&) {
        return HttpResponse{.succeeded = true, .status = 200, .body = body};
    };
}

}  // namespace engine
