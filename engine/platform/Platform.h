#pragma once

#include <string>

namespace engine {

class Audio;
class Clock;
class HttpClient;
class JavaCaller;
class Screen;

/// The density of a common phone's screen, taken where a host does not say what its own is.
inline constexpr float kUsualDotsPerInch = 160;

/// What a host gives the director to run on. All of it outlives the director.
struct Platform {
    Screen& screen;
    Audio& audio;
    Clock& clock;
    HttpClient& http;
    JavaCaller& java;
    std::string resourceFolder;
    std::string writableFolder;
    /// The screen's pixels to the inch, by which the director measures lengths on the glass.
    float dotsPerInch = kUsualDotsPerInch;
};

}  // namespace engine
