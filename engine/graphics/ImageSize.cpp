#include "engine/graphics/ImageSize.h"

#include <cstdint>
#include <fstream>

namespace engine {

namespace {

constexpr std::uint32_t kLongestSide = 16384;
constexpr std::uint32_t kPngStart = 0x8950;
constexpr int kPngSizeOffset = 16;
constexpr std::uint32_t kJpegStart = 0xFFD8;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xFF);
    return value;
}

std::optional<Size> checked(const std::istream& file, std::uint32_t width, std::uint32_t height) {
    if (!file || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        return std::nullopt;
    return Size(width, height);
}

std::optional<Size> pngSize(std::istream& file) {
    file.seekg(kPngSizeOffset);
    const std::uint32_t width = readBigEndian(file, 4);
    return checked(file, width, readBigEndian(file, 4));
}

// Skips from segment to segment until one starts a frame: baseline, extended or progressive.
std::optional<Size> jpegSize(std::istream& file) {
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);
        if (marker < 0xFF00 || length < 2) break;
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            file.ignore(1);
            const std::uint32_t height = readBigEndian(file, 2);
            return checked(file, readBigEndian(file, 2), height);
        }
        file.ignore(length - 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> readImageSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::uint32_t start = readBigEndian(file, 2);
    if (start == kPngStart) return pngSize(file);
    if (start == kJpegStart) return jpegSize(file);
    return std::nullopt;
}

}  // namespace engine
