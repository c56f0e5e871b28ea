#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

/// Whether a replaced file has to survive a power cut, or only a crash of the process.
enum class Durability { Synced, Cached };

/// Gives a file new content in one step: whatever happens meanwhile, it holds either the old or the new.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view content,
                            Durability durability);

/// The first of "PATH.damaged", "PATH.damaged2" and so on that does not exist.
std::filesystem::path unusedNameBeside(const std::filesystem::path& path);
