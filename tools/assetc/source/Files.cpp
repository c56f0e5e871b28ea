/*
 * Reads, writes and lists files. A write goes to a draft under a unique name in the target's own
 * folder, and a rename then puts it in place, so a failed write leaves the old file untouched. The
 * draft must be on the same filesystem, or the rename would fail.
 */
#include "source/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "source/Error.h"

namespace assetc {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Mistake("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + uniqueSuffix();
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a full disk may show in the stream's state only after this.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw Mistake("cannot write {}", file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string uniqueSuffix() {
    static std::atomic<int> count;
    return fmt::format(".{}-{}", getpid(), ++count);
}

}  // namespace assetc
