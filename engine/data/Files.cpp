#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kReadAttempts = 3;
constexpr auto kReadRetryPause = std::chrono::milliseconds(100);
/// What a file's draft adds to its name. The save store goes on from a whole draft of the save at a start.
constexpr char kDraftSuffix[] = ".tmp";
/// What keeping a damaged file adds to its name, before a number from the second on.
constexpr char kDamagedSuffix[] = ".damaged";
/// The most digits of that number: far more damaged files than a folder will ever hold.
constexpr std::size_t kLongestDamagedNumber = 9;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code tooLarge() {
    return std::make_error_code(std::errc::file_too_large);
}

/// Whether an open file says that it holds more than `limit` bytes, as a plain file does.
bool saysMoreThan(int file, std::size_t limit) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) > limit;
}

/// Reads an open file to its end into `bytes`, but never more than one byte past `limit`, as a device may
/// give bytes for ever.
std::error_code readUpTo(int file, std::size_t limit, std::string& bytes) {
    for (;;) {
        const std::size_t size = bytes.size();
        if (size > limit) return tooLarge();
        const std::size_t chunk = std::min(kReadChunk, limit + 1 - size);
        bytes.resize(size + chunk);
        const ssize_t got = ::read(file, bytes.data() + size, chunk);
        bytes.resize(size + std::max<ssize_t>(got, 0));
        if (got == 0) return {};
        if (got < 0 && errno != EINTR) return lastError();
    }
}

/// A new file's mode before the process's mask takes from it.
constexpr mode_t kNewFileMode = 0666;
/// A draft is opened as a new plain file, never through a link or a pipe that has taken its name.
constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

/// Writes all of `bytes` to an open file; false, with `errno` set, if it cannot.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(file, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

/// Writes `bytes` as a new plain file at `path`, a draft, in the place of whatever had that name but a
/// folder. It is no step of its own: a crash meanwhile may leave it cut short, which is why it is renamed
/// over the file it replaces.
std::error_code writeDraft(const std::string& path, std::string_view bytes) {
    // A link there would carry the write to another file, a pipe would wait for a reader, and a draft of a
    // write cut short is of no use. A folder there stays, and the write fails.
    ::unlink(path.c_str());
    const int file = ::open(path.c_str(), kDraftFlags, kNewFileMode);
    if (file < 0) return lastError();
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    const std::error_code error = written ? std::error_code() : lastError();
    if (::close(file) != 0 && !error) return lastError();
    return error;
}

/// Makes a rename in the folder of `path` outlive a power cut.
std::error_code syncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return lastError();
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const std::error_code error = synced ? std::error_code() : lastError();
    ::close(descriptor);
    return error;
}

/// Whether anything has this name, even a link that leads nowhere.
bool isTaken(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Removes a draft left by a kill; one that cannot be removed is written over by the next replace.
void removeLeftover(const std::string& draft) {
    if (::unlink(draft.c_str()) == 0) logDebug("{} was left by a write cut short, and is removed", draft);
}

}  // namespace

bool FileContent::isMissing() const {
    // A folder on the way that is a file holds no file either.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

bool FileContent::isTooLarge() const {
    return error == std::errc::file_too_large;
}

FileContent readWholeFile(const std::string& path, std::size_t limit) {
    // A pipe in the file's place would wait for a writer for ever; it reads as empty instead.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return {.error = lastError()};
    std::string bytes;
    const std::error_code error = saysMoreThan(file, limit) ? tooLarge() : readUpTo(file, limit, bytes);
    ::close(file);
    if (error) return {.error = error};
    return {.bytes = std::move(bytes)};
}

FileContent readWholeFileRetrying(const std::string& path) {
    for (int attempt = 1;; ++attempt) {
        FileContent content = readWholeFile(path);
        if (content.bytes || content.isMissing() || content.isTooLarge() || attempt == kReadAttempts)
            return content;
        logDebug("cannot read {} ({}), trying again", path, content.error.message());
        std::this_thread::sleep_for(kReadRetryPause);
    }
}

std::optional<std::string> readFileIfReadable(const std::string& path) {
    return readWholeFile(path).bytes;
}

std::string damagedName(const std::string& path, int number) {
    return number == 1 ? path + kDamagedSuffix : fmt::format("{}{}{}", path, kDamagedSuffix, number);
}

bool isDamagedName(std::string_view name, std::string_view path) {
    if (!name.starts_with(path)) return false;
    name.remove_prefix(path.size());
    if (!name.starts_with(kDamagedSuffix)) return false;
    name.remove_prefix(std::string_view(kDamagedSuffix).size());
    if (name.empty()) return true;
    // The first is named without a number, so a number begins at 2 and with no 0 before it.
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && name.size() <= kLongestDamagedNumber &&
           name.front() != '0' && number >= 2;
}

std::string draftOf(const std::string& path) {
    return path + kDraftSuffix;
}

Replacement replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = draftOf(path);
    std::error_code ignored;  // Writing the draft reports a folder that is still missing.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // Synced before it takes the old file's place, so that a power cut leaves one or the other whole.
    std::error_code error = writeDraft(draft, bytes);
    if (!error && std::rename(draft.c_str(), path.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(draft.c_str());
        return {.error = error};
    }
    return {.inPlace = true, .error = syncFolderOf(path)};
}

std::error_code whyCannotReplace(const std::string& path) {
    std::error_code ignored;
    for (const std::string& name : {path, draftOf(path)}) {
        if (fs::is_directory(fs::symlink_status(name, ignored)))
            return std::make_error_code(std::errc::is_a_directory);
    }
    fs::path folder = fs::path(path).parent_path();
    while (!folder.empty() && !isTaken(folder)) folder = folder.parent_path();
    const std::string nearest = folder.empty() ? "." : folder.string();
    // A file without a name, gone when it is closed, shows whether the folder takes one.
    const int file = ::open(nearest.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (file >= 0) {
        ::close(file);
        return {};
    }
    // Some file systems make no file without a name: there the folder is asked whether it may be written.
    if (errno != EOPNOTSUPP && errno != EISDIR) return lastError();
    return ::faccessat(AT_FDCWD, nearest.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? std::error_code()
                                                                                : lastError();
}

KeptFile keepDamaged(const std::string& path, std::string_view bytes) {
    int number = 1;
    for (; isTaken(damagedName(path, number)); ++number) {
        if (readFileIfReadable(damagedName(path, number)) == bytes) return {damagedName(path, number), {}};
    }
    std::string name = damagedName(path, number);
    const std::error_code error = replaceFile(name, bytes).error;
    return {std::move(name), error};
}

KeptFile keepDamagedAsRead(const std::string& path, const std::optional<std::string>& bytes) {
    if (bytes) return keepDamaged(path, *bytes);
    int number = 1;
    while (isTaken(damagedName(path, number))) ++number;
    std::string name = damagedName(path, number);
    std::error_code error;
    fs::rename(path, name, error);
    if (!error) error = syncFolderOf(name);
    return {std::move(name), error};
}

void removeDraftsOfKept(const std::string& path) {
    // A draft is written under the first free name, so none lies beyond it.
    for (int number = 1;; ++number) {
        removeLeftover(draftOf(damagedName(path, number)));
        if (!isTaken(damagedName(path, number))) return;
    }
}

void removeDrafts(const std::string& path) {
    removeLeftover(draftOf(path));
    removeDraftsOfKept(path);
}

Files::Files(std::string resourceFolder, std::string writableFolder)
    : resourceFolder_(std::move(resourceFolder)), writableFolder_(std::move(writableFolder)) {}

std::string Files::resourcePath(std::string_view name) const {
    return fs::path(resourceFolder_) / name;
}

std::string Files::writablePath(std::string_view name) const {
    return fs::path(writableFolder_) / name;
}

bool Files::exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(resourcePath(name), error);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = resourcePath(name);
    FileContent content = readWholeFile(path, kLargestResource);
    if (!content.bytes && !content.isMissing()) logError("cannot read {}: {}", path, content.error.message());
    return std::move(content.bytes);
}

const Value& Files::propertyList(const std::string& name) {
    const auto [entry, isNew] = propertyLists_.try_emplace(name);
    if (!isNew) return entry->second;
    if (const auto xml = read(name)) {
        entry->second = parsePropertyList(*xml, name).value_or(Value());
    } else if (!fs::exists(resourcePath(name))) {
        logError("missing property list {}", name);
    }
    return entry->second;
}

}  // namespace engine
