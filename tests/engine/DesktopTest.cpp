/*
 * Checks the desktop's web requests against a real socket on this machine, and how the command
 * line settles the save folder and the window size. A request starts in get, the test lets a
 * Server reply, and deliver then runs the callback that fills response. The save folder tests go
 * through parseOptions and FolderLock and read the logged errors.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "desktop/DesktopHttp.h"
#include "desktop/Options.h"
#include "engine/platform/FolderLock.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

/// A port of this machine that accepts connections, and answers only when told to.
class Server {
public:
    Server() {
        // The port is left at zero, so the system picks a free one; getsockname writes it back
        // into address, from which the url is made.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener_, generic, length) | listen(listener_, 4) |
                      getsockname(listener_, generic, &length),
                  0);
        url = fmt::format("http://127.0.0.1:{}/time", ntohs(address.sin_port));
        // Keeps a proxy named in the environment from taking the requests to this machine. It
        // stays set for the rest of the process.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~Server() { close(listener_); }

    void answer(const std::string& reply) const {
        // Blocks until a client connects; a connection made earlier waits in the backlog. Closing
        // it below marks the end of a reply without a Content-Length.
        const int connection = accept(listener_, nullptr, nullptr);
        char request[4096];
        EXPECT_GT(read(connection, request, sizeof request), 0);
        EXPECT_GT(write(connection, reply.data(), reply.size()), 0);
        close(connection);
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

class DesktopTest : public EngineTest {
protected:
    void request(const std::string& url) {
        response.reset();
        http.get({url, "WebTime"}, [this](const HttpResponse& given) { response = given; });
        // get must return before the callback runs; the response arrives later, through deliver.
        EXPECT_FALSE(response);
    }

    const HttpResponse& awaitResponse() {
        // Ends only once a response has come, so call request first and, for a Server, answer. The
        // reference returned holds until the next request resets response.
        while (!response) {
            std::this_thread::yield();
            http.deliver();
            host->step();
        }
        return *response;
    }

    std::optional<HttpResponse> response;
    DesktopHttp http;
};

TEST_F(DesktopTest, OnlyAWholeGoodAnswerSucceedsAndASilentServerHoldsUpNothing) {
    const Server silent;
    // Nothing accepts this connection, so its request stays open while the following ones are
    // answered.
    request(silent.url);

    const Server server;
    // The second reply promises 10 bytes but ends after 5. The good one must stay last, because
    // its response is examined after the loop.
    const std::pair<const char*, bool> cases[] = {
        {"HTTP/1.0 500 Broken\r\n\r\n86400", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n86400", false},
        {"HTTP/1.0 200 OK\r\n\r\n86400", true},
    };
    for (const auto& [reply, succeeds] : cases) {
        request(server.url);
        server.answer(reply);
        EXPECT_EQ(awaitResponse().succeeded, succeeds) << reply;
        EXPECT_EQ(response->error.empty(), succeeds);
    }
    EXPECT_EQ(response->body, "86400");
    EXPECT_EQ(response->tag, "WebTime");

    request("file://" + folder + "/pair.png");
    EXPECT_FALSE(awaitResponse().succeeded);
}

TEST_F(DesktopTest, WithoutATimeServerThisComputersClockAnswers) {
    // An address without a scheme or host needs no Server, yet its response also comes through
    // deliver.
    request("/deploy/timestamp.php");
    EXPECT_EQ(awaitResponse().body, "1700000000");
}

/// While it lives, the process has no such variable in its environment.
class Unset {
public:
    explicit Unset(const char* name) : name_(name) {
        // Copied before unsetenv, which may invalidate the pointer from getenv. If the variable
        // was not set, value_ stays empty and the destructor restores nothing.
        if (const char* value = std::getenv(name)) value_ = value;
        unsetenv(name);
    }
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;
    ~Unset() {
        if (value_) setenv(name_, value_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

// Permissions do not stop the superuser, so a file takes the folder's place.
TEST_F(DesktopTest, TheGameStartsOnASaveFolderThatCannotBeWrittenButNotWithoutOne) {
    replaceFile(folder + "/in the way", "a file");
    for (const std::string& given : {folder + "/in the way", folder + "/in the way/below", folder + "/new"}) {
        const char* const arguments[] = {"five-springs", "--save-dir", given.c_str()};
        EXPECT_FALSE(parseOptions(3, arguments).exitStatus) << given;
        EXPECT_TRUE(FolderLock::take(given)) << given;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/new"));

    const char* const named[] = {"five-springs", "--save-dir", ""};
    EXPECT_EQ(parseOptions(3, named).exitStatus, EXIT_FAILURE);
    {
        // With neither variable set there is no default folder to derive, which gives the same
        // complaint as an empty --save-dir.
        const Unset home("HOME");
        const Unset data("XDG_DATA_HOME");
        const char* const byDefault[] = {"five-springs"};
        EXPECT_EQ(parseOptions(1, byDefault).exitStatus, EXIT_FAILURE);
    }
    const auto refused = HasSubstr("--save-dir: names no folder");
    // Exactly two errors since the start of the test, so the three folders accepted above logged
    // none.
    EXPECT_THAT(takeErrors(), ElementsAre(refused, refused));
}

TEST(OptionsTest, ASizeMustBeTwoReasonableNumbers) {
    const char* const good[] = {"five-springs", "--size", "640x1136", "--save-dir", "here"};
    const Options options = parseOptions(5, good);
    EXPECT_EQ(options.windowSize, Size(640, 1136));
    EXPECT_EQ(options.saveFolder, "here");
    EXPECT_FALSE(options.exitStatus);

    // The refused sizes include a missing half, a zero, a third number, a minus sign and a number
    // too large for an int.
    for (const char* size : {"640", "x", "640x", "0x960", "640x960x1", "-640x960", "640x99999999999"}) {
        const char* const bad[] = {"five-springs", "--size", size};
        EXPECT_EQ(parseOptions(3, bad).exitStatus, EXIT_FAILURE) << size;
    }
}

}  // namespace
}  // namespace engine
