#include "engine/platform/StartChecks.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <fmt/std.h>

#include <cmath>

#include "engine/base/Owned.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Address = Owned<CURLU, curl_url_cleanup>;

constexpr char kNoName[] = "names no folder";

bool isSide(int side) {
    return side >= kShortestWindowSide && side <= kLongestWindowSide;
}

/// The part of the address, or an empty text if it has none.
std::string partOf(const Address& address, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(address.get(), part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

}  // namespace

std::string complaintAboutResources(const fs::path& folder) {
    if (folder.empty()) return kNoName;
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) return fmt::format("{} does not exist", folder);
    if (!fs::is_directory(status)) return fmt::format("{} is a file, not a folder", folder);
    const bool empty = fs::is_empty(folder, error);
    if (error) return fmt::format("{} cannot be read: {}", folder, error.message());
    if (empty) return fmt::format("{} is empty", folder);
    return {};
}

std::string complaintAboutSaveFolder(const std::string& folder) {
    return folder.empty() ? kNoName : "";
}

std::string complaintAboutWindowSize(int width, int height) {
    if (isSide(width) && isSide(height)) return {};
    return fmt::format("{}x{} is not a window with sides of {} to {} pixels", width, height,
                       kShortestWindowSide, kLongestWindowSide);
}

std::string complaintAboutDotsPerInch(float dotsPerInch) {
    if (std::isfinite(dotsPerInch) && dotsPerInch > 0) return {};
    return fmt::format("{} is not a number of pixels to the inch above 0", dotsPerInch);
}

std::string complaintAboutAddress(std::string_view address) {
    const Address parsed(curl_url());
    const std::string text(address);
    const bool parses = parsed && curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parses ? partOf(parsed, CURLUPART_SCHEME) : "";
    if ((scheme == "http" || scheme == "https") && !partOf(parsed, CURLUPART_HOST).empty()) return {};
    return fmt::format("\"{}\" is not an http:// or https:// address", address);
}

}  // namespace engine
