#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/HttpClient.h"

/// Asks the game's server what day it is, since the daily reward cannot trust the device's clock. An answer
/// is stored in the game manager's `serverDayStart` and announced as `Notification::ServerTime`.
class getTimeFromServer {
public:
    static getTimeFromServer* getInstance();
    static void reset();

    /// Sends a request and returns at once. A failed request, or an answer that is no time stamp, stores and
    /// announces nothing.
    void requestNetTime();

    /// Scheme and host of the service; at first the one that the game was built with. While it is empty, the
    /// address is the bare path, which only the desktop answers.
    std::string baseAddress;

    getTimeFromServer();

private:
    static void onHttpComplete(const engine::HttpResponse& response);
    /// Stores the start of the day that a time stamp, in seconds, falls in.
    static void doSomeThingWhileCompleted(std::int64_t now);
};
