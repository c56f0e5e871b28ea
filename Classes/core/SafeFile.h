#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/data/Files.h"

using engine::Durability;

/// Gives a file new content in one step: whatever happens meanwhile, it holds either the old or the new.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view content,
                            Durability durability);

/// The name under which `replaceFile` writes the new content before it takes the file's place.
std::filesystem::path draftOf(const std::filesystem::path& path);

/// Where a damaged file is kept, or the failure that keeps it where it is.
struct KeptFile {
    std::filesystem::path name;
    std::error_code error;
};

/// Writes `bytes`, the content of the damaged file at `path`, under the first of "PATH.damaged",
/// "PATH.damaged2" and so on that does not exist. A name beside it that holds the same bytes already is
/// given again, so that a file is kept once however often this is tried.
KeptFile keepBeside(const std::filesystem::path& path, std::string_view bytes);

/// Keeps a damaged file: its `bytes` by `keepBeside`, or, where it was too large to be read, the file itself,
/// moved to the first free one of those names.
KeptFile keepDamaged(const std::filesystem::path& path, const std::optional<std::string>& bytes);
