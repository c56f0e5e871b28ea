/*
 * Passes full addresses on to `CurlClient` and answers bare paths with a failure that carries the
 * request's tag.
 */
#include "jni/LibraryHttp.h"

#include "engine/scene/Director.h"

void LibraryHttp::get(engine::HttpRequest request, Completion completion) {
    if (!request.url.starts_with('/')) return CurlClient::get(std::move(request), std::move(completion));

    const engine::HttpResponse failure{.tag = request.tag, .error = "this library has no time server"};
    // Posting keeps the completion from running inside `get`.
    engine::director().post([failure, completion] { completion(failure); });
}
