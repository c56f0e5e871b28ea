/*
 * Checks the request for the server's time over a real socket: the headless engine hands its
 * request to the curl client, which talks to a small server on its own thread. Each case starts a
 * new server, points the time client at it, runs one frame, and then reads the stored day and the
 * number of announcements.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "CoreTest.h"
#include "core/getTimeFromServer.h"
#include "engine/net/CurlClient.h"

using namespace testing;

namespace {

/// An HTTP server on the loopback interface that answers one request.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& reply) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at zero, so the system picks a free one and getsockname reads it back.
        // Listening starts before the thread does, so a client that connects early waits in the
        // queue and is not refused.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, length) == 0 && listen(listener, 1) == 0 &&
                    getsockname(listener, generic, &length) == 0);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        served = std::async(std::launch::async, [this, reply] { return serve(reply); });
    }
    ~LoopbackServer() { close(listener); }

    /// Stops serving, and gives the request that came.
    std::string finish() {
        // Wakes an accept that is still waiting, so that get() returns even if no client came; the
        // request is then empty. The future gives its result once, so this may be called only
        // once.
        shutdown(listener, SHUT_RDWR);
        return served.get();
    }

    std::string url;

private:
    std::string serve(const std::string& reply) const {
        const int client = accept(listener, nullptr, nullptr);
        std::string request;
        // The whole header is read before the reply, since closing a socket with unread input can
        // reset the connection and lose the reply.
        for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
        // Without MSG_NOSIGNAL, a client that has hung up would end the test program with SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

    int listener;
    std::future<std::string> served;
};

/// Hands the headless engine's requests to the real HTTP client.
HttpResponse fetch(const HttpRequest& request) {
    CurlClient client;
    std::optional<HttpResponse> answer;
    client.get(request, [&](const HttpResponse& response) { answer = response; });
    // The answer arrives only from within deliver(), so the loop turns the client's callback into
    // a plain return value.
    for (; !answer; std::this_thread::yield()) client.deliver();
    return *answer;
}

std::string reply(int status, std::string_view body) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

using TimeClient = CoreTest;

TEST_F(TimeClient, StoresAndAnnouncesTheDayOnlyForAGoodAnswer) {
    // Keeps curl from sending the loopback request to a proxy named in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    host->http.server = fetch;
    host->show(make<Scene>());
    int announced = 0;
    director().scene()->observe(Notification::ServerTime, [&] { ++announced; });

    constexpr std::int64_t kFailed = -1;
    // A good time is cut to the start of its day: 1700000000 / 86400 gives 19675 whole days, and
    // 19675 * 86400 is 1699920000. Times before 86400 are refused, and 4102444800 shows that the
    // value may pass the signed 32-bit range. The reply that promises 10 bytes and sends 4 fails
    // as a whole.
    const std::pair<std::string, std::int64_t> cases[] = {
        {reply(200, "1700000000\n"), 1699920000},
        {reply(200, "86400"), 86400},
        {reply(200, "4102444800"), 4102444800},
        {reply(200, "86399"), kFailed},
        {reply(200, "0"), kFailed},
        {reply(200, "99999999999999999999"), kFailed},
        {reply(200, "<html>Please log in</html>"), kFailed},
        {reply(200, ""), kFailed},
        {reply(404, "404 Not Found"), kFailed},
        {reply(500, "1700000000"), kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1700", kFailed},
        {"", kFailed}};
    for (const auto& [answer, dayStart] : cases) {
        SCOPED_TRACE(answer);
        LoopbackServer server(answer);
        // Reset for each case, or a failed answer could pass on the day stored by the one before.
        game().serverDayStart = kFailed;
        announced = 0;
        getTimeFromServer::getInstance()->baseAddress = server.url + "/";
        getTimeFromServer::getInstance()->requestNetTime();
        host->step();
        EXPECT_THAT(server.finish(), StartsWith("GET /deploy/timestamp.php HTTP/1.1\r\n"));
        EXPECT_EQ(game().serverDayStart, dayStart);
        EXPECT_EQ(announced, dayStart == kFailed ? 0 : 1);
    }
}

}  // namespace
