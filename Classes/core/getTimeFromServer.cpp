/*
 * Fetches the current time from a web service and reduces it to the start of a day.
 * `requestNetTime` sends the request and the answer arrives later in `onHttpComplete`, which is
 * static and so works through the game manager rather than this object. Only an answer that parses
 * as a time stamp reaches `doSomeThingWhileCompleted`.
 */
#include "core/getTimeFromServer.h"

#include <charconv>
#include <optional>

#include "core/GameManager.h"

namespace {

constexpr char kPath[] = "/deploy/timestamp.php";
constexpr char kTag[] = "WebTime";

std::unique_ptr<getTimeFromServer> instance;

/// The seconds with which the answer begins. A number within the first day of 1970 is no time stamp: it
/// would give day 0, which stands for "never rewarded".
std::optional<std::int64_t> readTimeStamp(std::string_view body) {
    // `from_chars` does not skip white space itself. It stops at the first character that is no
    // digit, so text after the number is ignored.
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return std::nullopt;
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(body.data() + start, body.data() + body.size(), seconds);
    if (error != std::errc() || seconds < kSecondsPerDay) return std::nullopt;
    return seconds;
}

}  // namespace

getTimeFromServer* getTimeFromServer::getInstance() {
    if (!instance) instance = std::make_unique<getTimeFromServer>();
    return instance.get();
}

void getTimeFromServer::reset() {
    instance.reset();
}

// NOLINTNEXTLINE(readability-redundant-string-init): the address is empty only in builds without a service.
getTimeFromServer::getTimeFromServer() : baseAddress(TIME_SERVER_URL) {}

void getTimeFromServer::requestNetTime() {
    // Drops trailing slashes, as `kPath` brings its own. For an empty address `npos + 1` wraps to
    // 0, which leaves the host empty.
    const std::string host = baseAddress.substr(0, baseAddress.find_last_not_of('/') + 1);
    director().http().get({host + kPath, kTag}, onHttpComplete);
}

void getTimeFromServer::onHttpComplete(const HttpResponse& response) {
    if (!response.tag.empty()) logDebug("{} completed", response.tag);
    logDebug("HTTP Status: {}, tag = {}", response.status, response.tag);
    const auto now = response.succeeded ? readTimeStamp(response.body) : std::nullopt;
    if (!now) {
        logDebug("response failed");
        logDebug("error buffer:{}", response.succeeded ? "the answer is not a time stamp" : response.error);
        return;
    }
    logDebug("{}", response.body);
    doSomeThingWhileCompleted(*now);
}

void getTimeFromServer::doSomeThingWhileCompleted(std::int64_t now) {
    // Stored before the notification, so that listeners find the new value. For example, 200000
    // becomes 200000 - 27200 = 172800, the start of day 2.
    GameManager::shareGameManager()->serverDayStart = now - now % kSecondsPerDay;
    director().notify(Notification::ServerTime);
}
