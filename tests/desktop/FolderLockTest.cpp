#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

#include "engine/base/LogCapture.h"
#include "engine/platform/FolderLock.h"
#include "tests/support/Mishaps.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::set<fs::path> namesIn(const fs::path& folder) {
    std::set<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) names.insert(entry.path());
    return names;
}

/// Leaves a socket at `path`, as a program that listened there and ended would.
void leaveSocket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socket);
}

void leaveFile(const fs::path& path) {
    std::ofstream(path) << "";
}

/// A program that the game starts, and that outlives the game's lock.
class Child {
public:
    Child() {
        const char* const arguments[] = {"sleep", "60", nullptr};
        EXPECT_EQ(posix_spawnp(&id_, "sleep", nullptr, nullptr, const_cast<char* const*>(arguments), environ),
                  0);
        waitForItsProgram();
    }
    ~Child() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

private:
    /// Until the child's own program runs, it holds a copy of each of this process's descriptors,
    /// close-on-exec ones too, the lock's among them, and the system wakes this process before it closes
    /// them. A game would not notice that moment, and the test waits it out: the child has run its program
    /// once it sleeps in it.
    void waitForItsProgram() const {
        std::error_code error;
        const fs::path ours = fs::read_symlink("/proc/self/exe", error);
        const fs::path folder = fs::path("/proc") / std::to_string(id_);
        for (int tries = 0; tries < kLongestWaitInTries; ++tries) {
            if (fs::read_symlink(folder / "exe", error) != ours && stateOf(folder) == 'S') return;
            std::this_thread::sleep_for(kPause);
        }
    }

    /// The letter that the system gives a process's state in: 'S' while it sleeps.
    static char stateOf(const fs::path& folder) {
        std::string name;
        int id = 0;
        char state = '?';
        std::ifstream(folder / "stat") >> id >> name >> state;
        return state;
    }

    static constexpr int kLongestWaitInTries = 10'000;
    static constexpr auto kPause = std::chrono::milliseconds(1);

    pid_t id_ = 0;
};

TEST(FolderLockTest, AFolderTakesOneGameAtATimeAndMakesOnlyTheLock) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.path / "new" / "saves";
    const LogCapture log;
    std::optional<FolderLock> first = FolderLock::take(folder);
    ASSERT_TRUE(first);
    const std::set<fs::path> made = namesIn(scratch.path);
    EXPECT_THAT(made, ElementsAre(scratch.path / "new", folder, folder / FolderLock::kFileName));
    EXPECT_THAT(log.errors, IsEmpty());

    EXPECT_FALSE(FolderLock::take(folder));
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr(fmt::format("the save folder \"{}\" is in use", folder.string()))));
    EXPECT_EQ(namesIn(scratch.path), made);

    // Another folder is free, and this one is again once its game has ended.
    EXPECT_TRUE(FolderLock::take(scratch.path / "other"));
    first.reset();
    EXPECT_TRUE(FolderLock::take(folder));
    EXPECT_EQ(log.errors.size(), 1);
}

// A save is written by renaming a new file over the old one, so a lock that a link carried to the save would
// be on a file that the next game no longer finds.
TEST(FolderLockTest, WhateverHasTakenTheLockFilesNameTheFolderTakesOneGameAtATime) {
    struct Case {
        const char* name;
        void (*replace)(const fs::path& lock);
        std::optional<fs::perms> allowed;  ///< What the file left there may be opened for.
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directories(lock / "inside"); }, {}},
        {"a link to a missing file", [](const fs::path& lock) { fs::create_symlink("nowhere", lock); }, {}},
        {"a link to the save", [](const fs::path& lock) { fs::create_symlink("save", lock); }, {}},
        {"a socket", leaveSocket, {}},
        {"a file that cannot be written", leaveFile, fs::perms::owner_read},
        {"a file that cannot be opened", leaveFile, fs::perms::none},
    };
    for (const auto& [name, replace, allowed] : cases) {
        const ScratchFolder scratch;
        const fs::path save = scratch.path / "save";
        std::ofstream(save) << "the game";
        replace(scratch.path / FolderLock::kFileName);
        std::optional<Permissions> permissions;
        if (allowed) permissions.emplace(scratch.path / FolderLock::kFileName, *allowed);
        const std::set<fs::path> before = namesIn(scratch.path);
        const LogCapture log;
        std::optional<FolderLock> first = FolderLock::take(scratch.path);
        ASSERT_TRUE(first) << name;
        std::ofstream(scratch.path / "saved") << "the game, saved";
        fs::rename(scratch.path / "saved", save);
        EXPECT_FALSE(FolderLock::take(scratch.path)) << name;
        EXPECT_EQ(log.errors.size(), 1) << name;
        EXPECT_EQ(namesIn(scratch.path), before) << name;
        first.reset();
        EXPECT_TRUE(FolderLock::take(scratch.path)) << name;
    }
}

TEST(FolderLockTest, AProgramThatTheGameStartedDoesNotKeepTheFolder) {
    const ScratchFolder scratch;
    std::optional<FolderLock> lock = FolderLock::take(scratch.path);
    const Child child;
    lock.reset();
    EXPECT_TRUE(FolderLock::take(scratch.path));
}

// A folder that may be written but not read can take saves, but cannot be opened to carry the lock: a spare
// lock file carries it then, and only where that cannot be locked either is the folder played on unlocked.
TEST(FolderLockTest, AFolderThatTakesSavesButCannotBeOpenedIsLockedByTheSpareFile) {
    const fs::path lockName = FolderLock::kFileName;
    const fs::path spareName = FolderLock::kSpareFileName;
    for (const bool spareIsClosed : {false, true}) {
        const ScratchFolder scratch;
        leaveFile(scratch.path / lockName);
        if (spareIsClosed) leaveFile(scratch.path / spareName);
        const Permissions closedFile(scratch.path / lockName, fs::perms::none);
        std::optional<UnreadableFile> closedSpare;
        if (spareIsClosed) closedSpare.emplace(scratch.path / spareName);
        const LogCapture log;
        std::optional<FolderLock> first;
        {
            const Permissions unlistedFolder(scratch.path, fs::perms::owner_write | fs::perms::owner_exec);
            first = FolderLock::take(scratch.path);
            ASSERT_TRUE(first) << spareIsClosed;
            EXPECT_EQ(FolderLock::take(scratch.path).has_value(), spareIsClosed);
        }
        EXPECT_THAT(namesIn(scratch.path), ElementsAre(scratch.path / lockName, scratch.path / spareName));
        const auto inUse = HasSubstr(fmt::format("the save folder \"{}\" is in use", scratch.path.string()));
        const auto unlocked =
            HasSubstr(fmt::format("the save folder \"{}\" cannot be locked", scratch.path.string()));
        if (spareIsClosed) {
            EXPECT_THAT(log.errors, ElementsAre(unlocked, unlocked));
        } else {
            EXPECT_THAT(log.errors, ElementsAre(inUse));
        }
    }
}

// Permissions do not stop the superuser, so a file takes the folder's place.
TEST(FolderLockTest, AFolderThatCanHoldNoLockIsPlayedOnUnlocked) {
    const ScratchFolder scratch;
    std::ofstream(scratch.path / "in the way") << "a file";
    const LogCapture log;
    EXPECT_TRUE(FolderLock::take(scratch.path / "in the way"));
    EXPECT_TRUE(FolderLock::take(scratch.path / "in the way" / "below"));
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace engine
