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

/// What replacing a whole file gave. A failure before the new content took the file's place leaves the old
/// file as it was; one after it, a sync of the folder, leaves the new content there, though a power cut may
/// still take it back.
struct Replacement {
    bool inPlace = false;   ///< The new content has taken the file's place.
    std::error_code error;  ///< The first step that failed; none if every step did what it should.
};

/// The name of the draft that `replaceFile` writes beside `path` before it takes the file's place.
std::string draftOf(const std::string& path);

/// Gives a file new content in one step, making its folder if need be: writes a draft beside it, syncs it,
/// renames it over the file and syncs the folder, so that a crash or a power cut leaves the old content or
/// the new. A failure removes the draft.
Replacement replaceFile(const std::string& path, std::string_view bytes);

/// Why `replaceFile` could not replace the file at `path` now, asked without writing anything: neither
/// it nor its draft may be a folder, and the nearest folder on its way that exists must take a new file.
/// Nothing if it could; a full disk is not foreseen.
std::error_code whyCannotReplace(const std::string& path);

/// Where a damaged file is kept, or the failure that keeps it where it is.
struct KeptFile {
    std::string name;
    std::error_code error;
};

/// Writes `bytes`, the content of the damaged file at `path`, under the first of "PATH.damaged",
/// "PATH.damaged2" and so on that does not exist, so that what it held stays as it was for a person to
/// look at. A name beside it that holds the same bytes already is given again, so that a file is kept once
/// however often this is tried. The damaged file itself stays where it is, for its owner to write over.
KeptFile keepDamaged(const std::string& path, std::string_view bytes);
/// Keeps a damaged file as it was read: its `bytes` as `keepDamaged` does or, where it was too large to be
/// read (no bytes), the file itself, moved to the first of those names that is free, as a copy of it would
/// take all memory. Nothing is then left where it was.
KeptFile keepDamagedAsRead(const std::string& path, const std::optional<std::string>& bytes);

/// Removes the drafts that a kill may have left while damaged bytes were kept beside `path`: those of
/// "PATH.damaged", "PATH.damaged2" and so on. Nothing goes on from them.
void removeDraftsOfKept(const std::string& path);
/// Removes the draft that a kill may have left while `path` was replaced, and those of
/// `removeDraftsOfKept`: for a file whose owner goes on from no draft.
void removeDrafts(const std::string& path);

/// The names under which a damaged file beside `path` is kept, in turn: "PATH.damaged" for 1,
/// "PATH.damaged2" for 2 and so on.
std::string damagedName(const std::string& path, int number);
/// Whether `name` is one that `damagedName` gives for `path`, with a number of at most nine digits.
bool isDamagedName(std::string_view name, std::string_view path);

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
