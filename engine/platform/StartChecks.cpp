/*
 * Checks what a host passes in at its start and answers with a text: empty if the value will do,
 * otherwise a complaint to print after the argument's name. The check of the resources goes from
 * the folder itself to the files in it and stops at the first thing wrong. A window's size comes
 * as numbers or as text, and both ways end in the same range test. An address is parsed by libcurl
 * and then also searched as plain text. Nothing is kept between calls.
 */
#include "engine/platform/StartChecks.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <fmt/std.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/base/Owned.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Address = Owned<CURLU, curl_url_cleanup>;

constexpr char kNoName[] = "names no folder";
constexpr std::pair<char, const char*> kPartsAfterThePath[] = {{'?', "a query"}, {'#', "a fragment"}};

bool isSide(int side) {
    return side >= kShortestWindowSide && side <= kLongestWindowSide;
}

// Passes a text only if the number runs to its last character, so "64a" gives nothing. The error
// code is not looked at: an empty text, or a number too large for an int, leaves `side` at 0,
// which `parseWindowSize` then turns down as too short.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    return side;
}

/// The first of the files that a game starts with that the folder lacks, or cannot give; empty if none.
std::string complaintAboutGame(const fs::path& folder) {
    for (const std::string_view name : kFilesToStartWith) {
        const fs::path file = folder / name;
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            return fmt::format("{} holds no game: {} is missing", folder, name);
        // Opening the file is the test of whether it can be read, as a regular file may still
        // refuse.
        if (!std::ifstream(file)) return fmt::format("{} holds no game: {} cannot be read", folder, name);
        // A copy cut short by a full disk leaves the file without a byte.
        if (fs::file_size(file, error) == 0)
            return fmt::format("{} holds no game: {} is empty", folder, name);
    }
    return {};
}

/// What comes between "scheme://" and the path, the query or the fragment.
std::string_view authorityOf(std::string_view address) {
    const std::size_t start = address.find("://");
    if (start == std::string_view::npos) return {};
    const std::string_view rest = address.substr(start + 3);
    return rest.substr(0, rest.find_first_of("/?#"));
}

/// The part of the address, or an empty text if it has none.
std::string partOf(const Address& address, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(address.get(), part, &text, 0) != CURLUE_OK) return {};
    // libcurl allocated the text, so it is copied and then given back through `curl_free`.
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
    // Listing a folder can fail where asking for its status did not, so the error is looked at
    // before the answer.
    const bool empty = fs::is_empty(folder, error);
    if (error) return fmt::format("{} cannot be read: {}", folder, error.message());
    if (empty) return fmt::format("{} is empty", folder);
    return complaintAboutGame(folder);
}

std::string complaintAboutSaveFolder(const std::string& folder) {
    return folder.empty() ? kNoName : "";
}

std::string complaintAboutWindowSize(int width, int height) {
    if (isSide(width) && isSide(height)) return {};
    return fmt::format("{}x{} is not a window with sides of {} to {} pixels", width, height,
                       kShortestWindowSide, kLongestWindowSide);
}

// Splits at the first x: "640x960" gives 640 and 960, while "640x960x2" leaves "960x2" for the
// height, which is not a number to its end.
std::optional<Size> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height || !complaintAboutWindowSize(*width, *height).empty()) return std::nullopt;
    return Size(*width, *height);
}

std::string complaintAboutSizeText(const std::string& text) {
    if (parseWindowSize(text)) return {};
    return fmt::format("\"{}\" is not WxH with sides of {} to {} pixels", text, kShortestWindowSide,
                       kLongestWindowSide);
}

// `Director::inchesOnScreen` divides by this value, so 0 or a NaN would spoil the measure of a
// drag.
std::string complaintAboutDotsPerInch(float dotsPerInch) {
    if (std::isfinite(dotsPerInch) && dotsPerInch > 0) return {};
    return fmt::format("{} is not a number of pixels to the inch above 0", dotsPerInch);
}

std::string complaintAboutAddress(std::string_view address) {
    const Address parsed(curl_url());
    const std::string text(address);
    // A handle that could not be made and a text that does not parse both leave the scheme empty,
    // so the next test turns them down before `parsed` is used again.
    const bool parses = parsed && curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parses ? partOf(parsed, CURLUPART_SCHEME) : "";
    if (scheme != "http" && scheme != "https")
        return fmt::format("\"{}\" is not an http:// or https:// address", address);
    if (authorityOf(address).empty() || partOf(parsed, CURLUPART_HOST).empty())
        return fmt::format("\"{}\" names no host", address);
    // The game's requests add their paths to the address, which would land inside a query or a fragment.
    for (const auto& [mark, part] : kPartsAfterThePath) {
        if (address.find(mark) == std::string_view::npos) continue;
        return fmt::format("\"{}\" has {} (\"{}...\"), to which the game would add its paths", address, part,
                           mark);
    }
    return {};
}

}  // namespace engine
