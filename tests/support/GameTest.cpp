#include "tests/support/GameTest.h"

#include "core/Cipher.h"
#include "core/Resources.h"

namespace fs = std::filesystem;

namespace {

/// Makes a folder whose files are links to those of another.
void linkTree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path link = to / entry.path().filename();
        entry.is_directory() ? linkTree(entry, link) : fs::create_symlink(entry, link);
    }
}

std::string describe(const Node& node, const Rect& painted) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return fmt::format("{} at ({}, {}) to ({}, {})", label ? '"' + label->text() + '"' : node.pictureName(),
                       painted.x, painted.y, painted.right(), painted.top());
}

}  // namespace

testing::AssertionResult paintsApart(const Node& one, const Node& other, float gap) {
    const Rect first = paintedTreeBox(one);
    const Rect second = paintedTreeBox(other);
    for (const auto& [node, painted] : {std::pair(&one, first), {&other, second}}) {
        if (painted.empty())
            return testing::AssertionFailure() << describe(*node, painted) << " paints nothing";
    }
    const Rect widened{first.x - gap, first.y - gap, first.width + 2 * gap, first.height + 2 * gap};
    if (!widened.intersects(second)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << describe(one, first) << " paints within " << gap << " of " << describe(other, second);
}

GameTest::GameTest()
    : outerSink(setLogSink([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors.emplace_back(line);
      })),
      game({.saveFolder = scratch.path / "saves"}) {}

GameTest::~GameTest() {
    setLogSink(outerSink);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void GameTest::beginGame(const Driver::ProfileEdit& edit) {
    game.prepareSave(edit);
    player().loadProfile();
    manager().loadChildTables();
    loadSharedSheets();
    show(make<Scene>());
}

void GameTest::useResource(const std::string& path, std::string_view bytes) {
    DriverOptions options = game.options();
    const fs::path linked = scratch.path / "Resources";
    if (!fs::exists(linked)) linkTree(fs::canonical(options.resourceFolder), linked);
    fs::remove(linked / path);
    writeFile(linked / path, bytes);
    options.resourceFolder = linked;
    game.restartWith(options);
}

void GameTest::useTable(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    useResource(path, rc4_base64_encrypt(tableKey(), text));
}
