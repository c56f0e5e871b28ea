/*
 * Sends LibraryHttp a path without a host and checks that the failure reaches the callback in the
 * host's next step, not inside get(), and still carries the request's tag.
 */
#include <gmock/gmock.h>

#include "engine/headless/HeadlessHost.h"
#include "jni/LibraryHttp.h"

using namespace testing;
using namespace engine;

namespace {

TEST(LibraryHttp, TheBarePathOfABuildWithoutATimeServerFailsInTheNextFrame) {
    HeadlessHost host{{TempDir(), TempDir()}};
    host.show(make<Scene>());
    LibraryHttp http;
    std::optional<HttpResponse> answer;
    http.get({"/deploy/timestamp.php", "WebTime"}, [&](const HttpResponse& response) { answer = response; });
    EXPECT_EQ(answer, std::nullopt);
    host.step();
    ASSERT_NE(answer, std::nullopt);
    EXPECT_FALSE(answer->succeeded);
    EXPECT_EQ(answer->tag, "WebTime");
    EXPECT_THAT(answer->error, HasSubstr("no time server"));
}

}  // namespace
