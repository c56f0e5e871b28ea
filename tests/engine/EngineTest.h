#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "desktop/Folders.h"
#include "engine/Engine.h"
#include "engine/base/LogCapture.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/sdl/BitmapFile.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(Point point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

inline void PrintTo(Colour colour, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", colour.r, colour.g, colour.b, colour.a);
}

inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};

/// A headless engine of 200 x 300 points with an empty scene on stage. Its resources are the game's fonts and
/// "pair.png", 40 x 20, whose left half is red and whose right half is green. No error may be left in the
/// log.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        if (!mkdtemp(folder.data())) std::abort();
        std::filesystem::create_directory_symlink(resourceFolder() + "/fonts", folder + "/fonts");
        Bitmap pair(40, 20, kRed);
        for (int y = 0; y < 20; ++y) std::fill_n(&pair.at(20, y), 20, kGreen);
        savePng(pair, folder + "/pair.png");
        start({200, 300});
    }

    ~EngineTest() override {
        host.reset();
        std::filesystem::remove_all(folder);
        EXPECT_THAT(log.errors, IsEmpty());
    }

    void start(Size frame) {
        host.emplace(HeadlessOptions{folder, folder, frame});
        host->show(make<Scene>());
    }

    static Node& stage() { return *director().scene(); }

    void writePropertyList(const std::string& name, const std::string& body) {
        replaceFile(folder + '/' + name, "<plist>" + body + "</plist>");
    }

    /// The drawn pixel whose bottom-left corner is at this place, counted from the bottom.
    Colour pixel(int x, int y) {
        const Bitmap& frame = host->render();
        return frame.at(x, frame.height - 1 - y);
    }

    /// A callback that writes into `events`.
    std::function<void()> note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    std::vector<std::string> takeErrors() { return std::exchange(log.errors, {}); }

    LogCapture log;
    std::string folder = testing::TempDir() + "engine-test-XXXXXX";
    std::vector<std::string> events;
    std::optional<HeadlessHost> host;
};

}  // namespace engine
