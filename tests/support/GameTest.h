#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ZelUserDefault.h"
#include "driver/Flight.h"
#include "tests/support/ScratchFolder.h"

/// Succeeds when what two nodes and whatever is below them paint (`paintedTreeBox`) keeps at least `gap`
/// points apart.
testing::AssertionResult paintsApart(const Node& one, const Node& other, float gap = 3);

/// Succeeds when the picture of `sprite` is opaque under each corner of what `node` paints, as a number must
/// be to stand inside a badge that is not a rectangle.
testing::AssertionResult paintsUnder(const Sprite& sprite, const Node& node);

/// The box in window points around the pixels of `sprite`'s picture that a player sees (alpha from 32 up);
/// empty if none are.
Rect seenBox(const Sprite& sprite);

/// A test of the real game with its real assets, launched on an empty save folder. It fails if the game logs
/// an error that the test does not take.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Saves and loads a new game as `Driver::prepareSave` makes it, and shows an empty scene.
    void beginGame(const Driver::ProfileEdit& edit = {});
    void show(Ref<Scene> scene) { game.host().show(std::move(scene)); }

    /// Starts the game again on the files as they are, and waits for the title.
    void restartOnTheTitle();
    /// The folder of the save file, and the save file itself.
    std::filesystem::path saveFolder() const { return game.options().saveFolder; }
    std::filesystem::path savePath() const { return saveFolder() / "ZUD_Default.bin"; }

    /// Restarts the game on a window of this size. Call it before `beginGame`.
    void useWindow(Size window);
    /// Restarts the game with one resource replaced. Call it before `beginGame`.
    void useResource(const std::string& path, std::string_view bytes);
    /// The same for an enciphered table or script, given as its lines.
    void useTable(const std::string& path, const std::vector<std::string>& lines);

    static GameManager& manager() { return *GameManager::shareGameManager(); }
    static Player& player() { return *manager().player; }
    /// What the save file holds now.
    static ZelUserDefault saved() { return {}; }
    /// The heading of the save's notice in front; empty if none is open.
    static std::string noticeHeading();

    /// The errors logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    LogSink outerSink;

protected:
    const ScratchFolder scratch;
    Driver game;
};
