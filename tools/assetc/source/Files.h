#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the folders on the way. A reader sees the old file or the whole new one, never a part.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file with that extension below `folder`, sorted by path; none if the folder is missing.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension);

/// A suffix that no other thread or process is using.
std::string uniqueSuffix();

}  // namespace assetc
