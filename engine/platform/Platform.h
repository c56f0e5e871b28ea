#pragma once

#include <string>

namespace engine {

class Audio;
class Clock;
class HttpClient;
class JavaCaller;
class Screen;

/// What a host gives the director to run on. All of it outlives the director.
struct Platform {
    Screen& screen;
    Audio& audio;
    Clock& clock;
    HttpClient& http;
    JavaCaller& java;
    std::string resourceFolder;
    std::string writableFolder;
};

}  // namespace engine
