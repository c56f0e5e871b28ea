#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Keeps every other game off a folder for as long as it lives, by a lock on a file in it that the system
/// drops when the process ends, however it ends: a crash leaves no lock behind.
class FolderLock {
public:
    /// The file that holds the lock. It stays when the lock is dropped, so that taking the lock again makes
    /// nothing new.
    static constexpr char kFileName[] = "in-use.lock";
    /// The file that holds the lock where anything else has taken the first one's name and the folder,
    /// which may be written but not listed, cannot be opened to hold it instead.
    static constexpr char kSpareFileName[] = "in-use.spare.lock";

    /// Makes the folder if it is missing, and locks it. Nothing, with one error logged that names the folder,
    /// if another game has it. A folder that can hold no lock file (one that cannot be written) is played on
    /// unlocked, as it is played on unsaved; one where neither lock file nor the folder can be locked is
    /// played on unlocked too, with an error logged that says so.
    static std::optional<FolderLock> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

}  // namespace engine
