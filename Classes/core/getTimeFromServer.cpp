#include "core/getTimeFromServer.h"

#include "core/GameManager.h"

namespace {

constexpr char kPath[] = "/deploy/timestamp.php";
constexpr char kTag[] = "WebTime";

std::unique_ptr<getTimeFromServer> instance;

bool isTimeStamp(std::string_view body) {
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && body[start] >= '0' && body[start] <= '9';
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
    const std::string host = baseAddress.substr(0, baseAddress.find_last_not_of('/') + 1);
    director().http().get({host + kPath, kTag}, onHttpComplete);
}

void getTimeFromServer::onHttpComplete(const HttpResponse& response) {
    if (!response.tag.empty()) logDebug("{} completed", response.tag);
    logDebug("HTTP Status: {}, tag = {}", response.status, response.tag);
    if (!response.succeeded || !isTimeStamp(response.body)) {
        logDebug("response failed");
        logDebug("error buffer:{}", response.succeeded ? "the answer is not a time stamp" : response.error);
        return;
    }
    logDebug("{}", response.body);
    doSomeThingWhileCompleted(response.body);
}

void getTimeFromServer::doSomeThingWhileCompleted(const std::string& timeStamp) {
    const int now = toInt(timeStamp);
    GameManager::shareGameManager()->serverDayStart = now - now % kSecondsPerDay;
    director().notify(Notification::ServerTime);
}
