#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "core/GameManager.h"
#include "core/ZelUserDefault.h"
#include "engine/base/LogCapture.h"
#include "engine/headless/HeadlessHost.h"
#include "tests/support/ScratchFolder.h"

/// A headless engine over two empty folders; each test writes the few resources that it needs.
class CoreTest : public testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    /// Writes "ios_en/csv/NAME.csv" from its lines, after a comment line, each with a line end.
    void writeTable(const std::string& name, const std::vector<std::string>& lines) const;
    void writeResource(const std::string& name, std::string_view bytes) const;

    /// Forgets all that is only in memory, as the end of the process does.
    static void restart();

    std::string savePath() const { return (folder / "saves/ZUD_Default.bin").string(); }
    /// A file of the save as the game writes it, without the check that ends it; it says so if the check is
    /// missing or does not fit.
    static std::string withoutCheck(const std::string& json);
    /// The deciphered save file, and its plain copy, without their checks.
    std::string savedJson() const;
    std::string copiedJson() const;
    void writeSave(std::string_view json) const;

    static GameManager& game() { return *GameManager::shareGameManager(); }
    static Player& player() { return *game().player; }
    static ZelUserDefault& store() { return *ZelUserDefault::shared(); }

    const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    LogCapture log;
    std::optional<HeadlessHost> host;
};
