#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/data/Value.h"

namespace engine {

/// The most bytes that a file beside the save is read for. A finished game writes a save of a few kilobytes,
/// and the record, the notice and the settings are smaller still: a file larger than thousands of those is
/// damage, or one that never ends (a link to an endless device), and reading it whole would take the memory
/// of the game, or the start for ever.
inline constexpr std::size_t kLargestFileBeside = std::size_t{16} << 20;
/// The most bytes that a resource is read for: the largest, a font, is a few megabytes.
inline constexpr std::size_t kLargestResource = std::size_t{256} << 20;
/// What a file too large to be read is, in words that follow "is damaged: ".
inline constexpr char kTooLargeFlaw[] = "it is larger than any file that the game writes";

/// What reading a whole file gave: its bytes, or why there are none.
struct FileContent {
    std::optional<std::string> bytes;
    std::error_code error;

    /// Whether there is no such file, as opposed to one that cannot be opened or read.
    bool isMissing() const;
    /// Whether the file was not read because it holds more than it may; it is damage, not trouble of the
    /// disk.
    bool isTooLarge() const;
};

/// Reads a whole file, telling a missing one apart from one that exists but cannot be opened or read, and
/// from one that holds more than `limit` bytes, of which no more than that is read.
FileContent readWholeFile(const std::string& path, std::size_t limit = kLargestFileBeside);
/// The same, trying a file that exists but cannot be opened or read twice more, a tenth of a second apart,
/// so that a moment's trouble of the disk is not taken for a lasting one.
FileContent readWholeFileRetrying(const std::string& path);
/// The bytes of a file; nothing if it is missing or cannot be read, which it hides. Only for a reader to whom
/// both are the same, as to one that compares or copies what it finds.
std::optional<std::string> readFileIfReadable(const std::string& path);

/// Where a damaged file was moved, or the failure that left it where it was.
struct MovedFile {
    std::string name;
    std::error_code error;
};

/// Moves a damaged file out of the way of the one that replaces it, to the first of "PATH.damaged",
/// "PATH.damaged2" and so on that is free, so that what it held stays as it was for a person to look at.
MovedFile moveAside(const std::string& path);

/// Whether a written file has to survive a power cut, or only a crash of the process.
enum class Durability { Synced, Cached };

/// Writes `bytes` as a new plain file at `path`, a draft, in the place of whatever had that name but a
/// folder. It is no step of its own: a crash meanwhile may leave it cut short, which is why the callers
/// rename it over the file it replaces.
std::error_code writeWholeFile(const std::string& path, std::string_view bytes, Durability durability);

/// The names under which a damaged file beside `path` is kept, in turn: "PATH.damaged" for 1,
/// "PATH.damaged2" for 2 and so on.
std::string damagedName(const std::string& path, int number);
/// Whether anything has this name, even a link that leads nowhere.
bool isTaken(const std::string& path);

/// Replaces a file in one step, synced to the disk, making its folder if need be. On failure the old file
/// stays.
std::error_code writeFile(const std::string& path, std::string_view bytes);

/// The game's two folders: the resources, which are only read, and the writable one.
class Files {
public:
    Files(std::string resourceFolder, std::string writableFolder);

    std::string resourcePath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The bytes of a resource; nothing if it is missing, quietly, as a caller may try another in its place,
    /// or if it cannot be read, which is logged.
    std::optional<std::string> read(std::string_view name) const;
    /// A resource property list, parsed once and kept. A missing, unreadable or bad one logs one error and is
    /// null.
    const Value& propertyList(const std::string& name);

private:
    std::string resourceFolder_;
    std::string writableFolder_;
    std::map<std::string, Value> propertyLists_;
};

}  // namespace engine
