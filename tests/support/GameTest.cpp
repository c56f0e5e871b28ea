/*
 * Launches the real game for each test, collects the errors it logs, and measures what nodes
 * paint. A changed window or resource goes into a copy of the current options, with which the game
 * is restarted, so earlier changes stay in force. `useTable` enciphers its lines and hands them to
 * `useResource`, which replaces the file in a linked copy of the resource folder. The painting
 * checks turn points of a sprite into pixels of its picture, or the other way round.
 */
#include "tests/support/GameTest.h"

#include "core/Cipher.h"
#include "core/Resources.h"
#include "engine/sdl/BitmapFile.h"
#include "widgets/Labels.h"
#include "widgets/SaveNoticePopUp.h"

namespace fs = std::filesystem;

namespace {

/// Makes a folder whose files are links to those of another.
void linkTree(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path link = to / entry.path().filename();
        // Folders are made anew and only files are linked, so an entry can be replaced in the copy
        // without changing the original folder.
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
    // A node that paints nothing fails at once; otherwise a missing picture could pass as being
    // far enough away.
    for (const auto& [node, painted] : {std::pair(&one, first), {&other, second}}) {
        if (painted.empty())
            return testing::AssertionFailure() << describe(*node, painted) << " paints nothing";
    }
    // With a gap of 3, a box from 10 to 20 is widened to 7 to 23, so a neighbour that starts at 22
    // is too near.
    const Rect widened{first.x - gap, first.y - gap, first.width + 2 * gap, first.height + 2 * gap};
    if (!widened.intersects(second)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << describe(one, first) << " paints within " << gap << " of " << describe(other, second);
}

testing::AssertionResult paintsUnder(const Sprite& sprite, const Node& node) {
    constexpr int kOpaqueEnough = 128;
    const Picture& picture = sprite.picture();
    const std::optional<Bitmap> bitmap = picture.image ? loadBitmap(picture.image->path) : std::nullopt;
    if (!bitmap) return testing::AssertionFailure() << "the sprite shows no picture";
    const Rect painted = paintedTreeBox(node);
    for (const Point corner : {Point(painted.x, painted.y), Point(painted.right(), painted.y),
                               Point(painted.x, painted.top()), Point(painted.right(), painted.top())}) {
        const Point local = sprite.toLocal(corner);
        // The picture may be one area of a larger image. With an area 120 wide from x 100 and a
        // sprite 60 wide, the local x 30 falls on pixel 100 + 30 * 120 / 60 = 160. The y below is
        // turned over, because rows run down and points run up.
        const int x = static_cast<int>(picture.area.x + local.x * picture.area.width / sprite.width());
        const int y = static_cast<int>(picture.area.y +
                                       (sprite.height() - local.y) * picture.area.height / sprite.height());
        // Has to be known before the pixel is read; a corner outside the image counts as not
        // covered.
        const bool inside = x >= 0 && y >= 0 && x < bitmap->width && y < bitmap->height;
        if (!inside || bitmap->at(x, y).a < kOpaqueEnough)
            return testing::AssertionFailure()
                   << describe(node, painted) << " leaves " << sprite.pictureName() << " at (" << corner.x
                   << ", " << corner.y << ")";
    }
    return testing::AssertionSuccess();
}

Rect seenBox(const Sprite& sprite) {
    constexpr int kSeen = 32;
    const Picture& picture = sprite.picture();
    const std::optional<Bitmap> bitmap = picture.image ? loadBitmap(picture.image->path) : std::nullopt;
    if (!bitmap) return {};
    const Rect area = picture.area;
    // The bounds start inside out, so the first seen pixel sets all four, and `right` is still -1
    // if there was none.
    int left = bitmap->width, right = -1, top = bitmap->height, bottom = -1;
    const int rows = std::min(static_cast<int>(area.top()), bitmap->height);
    const int columns = std::min(static_cast<int>(area.right()), bitmap->width);
    for (int y = static_cast<int>(area.y); y < rows; ++y) {
        for (int x = static_cast<int>(area.x); x < columns; ++x) {
            if (bitmap->at(x, y).a < kSeen) continue;
            left = std::min(left, x);
            // `right` and `bottom` lie one past the last pixel: a single pixel at x 5 gives 5 to
            // 6, a width of 1.
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right < 0) return {};
    // The picture's rows run down from its top edge (area.y); the sprite's points run up from its bottom.
    const float across = sprite.width() / area.width;
    const float up = sprite.height() / area.height;
    // With an area 100 high from row 10, a sprite 50 high and seen rows 20 to 60, `up` is 0.5, the
    // box starts at (110 - 60) * 0.5 = 25 and is 20 high.
    const Rect local{(left - area.x) * across, (area.top() - bottom) * up, (right - left) * across,
                     (bottom - top) * up};
    return sprite.worldTransform().apply(local);
}

// Members are set up in the order of their declaration: `errors` exists before the sink that fills
// it, the sink is in place before the game starts, and the scratch folder is there before the game
// gets its path.
GameTest::GameTest()
    : outerSink(setLogSink([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors.emplace_back(line);
      })),
      game({.saveFolder = scratch.path / "saves"}) {}

GameTest::~GameTest() {
    // The sink holds a pointer to this object, so it is taken out before any member goes.
    setLogSink(outerSink);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void GameTest::beginGame(const Driver::ProfileEdit& edit) {
    // The save is loaded straight into the manager's player without passing the title, so the
    // tables and sheets have to be loaded here as well.
    game.prepareSave(edit);
    player().loadProfile();
    manager().loadChildTables();
    loadSharedSheets();
    show(make<Scene>());
}

std::string GameTest::noticeHeading() {
    auto* notice = find<SaveNoticePopUp>();
    if (!notice) return "";
    std::vector<Label*> labels;
    // The heading is the first label found below the notice.
    collect(*notice, labels);
    return labels.empty() ? "" : labels.front()->text();
}

void GameTest::restartOnTheTitle() {
    game.restart();
    game.waitForScreen("BeginScene");
}

void GameTest::useWindow(Size window) {
    DriverOptions options = game.options();
    options.frameSize = window;
    game.restartWith(options);
}

void GameTest::useResource(const std::string& path, std::string_view bytes) {
    DriverOptions options = game.options();
    const fs::path linked = scratch.path / "Resources";
    // The linked copy is made once per test, so several replaced resources add up. The source path
    // is made absolute, because a relative link would be looked up from the folder it lies in.
    if (!fs::exists(linked)) linkTree(fs::canonical(options.resourceFolder), linked);
    // The link is removed first, so that the new bytes cannot go through it into the real asset.
    fs::remove(linked / path);
    replaceFile(linked / path, bytes);
    options.resourceFolder = linked;
    game.restartWith(options);
}

void GameTest::useTable(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    useResource(path, rc4_base64_encrypt(tableKey(), text));
}
