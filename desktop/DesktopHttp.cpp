/*
 * Answers a request for a bare path with the clock's time as its body, and leaves other addresses
 * to CurlClient.
 */
#include "desktop/DesktopHttp.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"

void DesktopHttp::get(engine::HttpRequest request, Completion completion) {
    if (!request.url.starts_with('/')) return CurlClient::get(std::move(request), std::move(completion));

    const engine::HttpResponse answer{.tag = request.tag,
                                      .succeeded = true,
                                      .status = 200,
                                      .body = std::to_string(engine::director().clock().now())};
    // Posted, so that the completion does not run inside get.
    engine::director().post([answer, completion] { completion(answer); });
}
