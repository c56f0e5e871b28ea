/*
 * Holds the pixel work: reading sizes, decoding and encoding pictures, and copying or blending one
 * image into another. Pixels stay four bytes of RGBA throughout, which lets libpng read and write
 * the vector directly. JPEG has no alpha, so that path first blends each row onto white with the
 * same function that paint uses.
 */
#include "pictures/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "source/Error.h"
#include "source/Text.h"

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace assetc {
namespace {

constexpr int kLongestSide = 8192;
constexpr int kJpegQuality = 90;
constexpr Pixel kWhite = {255, 255, 255, 255};

// Blends by the alpha of `top` and takes `ground` as opaque, whatever its alpha says. Adding 127
// rounds to the nearest value: 255 at alpha 128 over 0 gives 32767 / 255, so 128.
Pixel over(Pixel top, Pixel ground) {
    const auto blend = [&](int a, int b) {
        return std::uint8_t((a * top.alpha + b * (255 - top.alpha) + 127) / 255);
    };
    return {blend(top.red, ground.red), blend(top.green, ground.green), blend(top.blue, ground.blue), 255};
}

}  // namespace

Size toSize(std::string_view text) {
    const Words sides = split(text, 'x');
    if (sides.size() != 2) throw Mistake("expected a size like 640x960, found \"{}\"", text);
    const Size size = {toInteger(sides[0]), toInteger(sides[1])};
    // Checking the smaller side against 1 and the larger against the limit covers both sides, so
    // "0x960" and "640x9000" are both refused.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
        throw Mistake("the sides of {} must be from 1 to {}", text, kLongestSide);
    }
    return size;
}

Image Image::fromPng(std::string_view bytes) {
    png_image header = {.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&header, bytes.data(), bytes.size())) {
        // Set between the two calls, this makes libpng convert any kind of PNG to the layout of
        // Pixel. The size is known only from here on, so the image is made now.
        header.format = PNG_FORMAT_RGBA;
        Image image({int(header.width), int(header.height)});
        if (png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    throw Mistake("cannot decode a picture: {}", header.message);
}

// The loops run one pixel beyond `other` on each side, and clamping takes those pixels from its
// nearest edge: (-1, -1) repeats (0, 0). Since `at` checks no bounds, the caller must leave a free
// pixel all round.
void Image::insertWithRim(const Image& other, int left, int top) {
    const auto [width, height] = other.size;
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            at(left + x, top + y) = other.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}

void Image::paint(const Image& other, int left, int top) {
    for (int y = 0; y < other.size.height; ++y) {
        for (int x = 0; x < other.size.width; ++x)
            at(left + x, top + y) = over(other.at(x, y), at(left + x, top + y));
    }
}

void Image::bleedColours() {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Pixel pixel = at(x, y);
            if (pixel.alpha == 0) continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.width - 1); ++column) {
                    // Alpha stays 0, so a pixel coloured here does not pass its colour on, and the
                    // colour spreads by one pixel only. Where several visible neighbours touch a
                    // clear pixel, the last one in reading order wins.
                    if (at(column, row).alpha == 0) at(column, row) = {pixel.red, pixel.green, pixel.blue, 0};
                }
            }
        }
    }
}

std::string Image::png() const {
    png_image header = {.version = PNG_IMAGE_VERSION,
                        .width = png_uint_32(size.width),
                        .height = png_uint_32(size.height),
                        .format = PNG_FORMAT_RGBA,
                        .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the encoded size, so one call is enough. The length goes in as
    // the room in the buffer and comes out as the bytes written.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
    const auto buffer = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&header, buffer.get(), &length, 0, pixels.data(), 0, nullptr)) {
        throw Mistake("cannot encode a picture: {}", header.message);
    }
    return {buffer.get(), length};
}

std::string Image::jpeg() const {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder = {.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = size.width;
    encoder.image_height = size.height;
    encoder.input_components = sizeof(Pixel);
    encoder.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the colour space set above, and they would overwrite the quality and
    // sampling factors if they came later.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    // Colour at full resolution keeps outlines clean.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    std::vector<Pixel> row(size.width);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) row[x] = over(at(x, y), kWhite);
        auto* samples = reinterpret_cast<JSAMPLE*>(row.data());
        jpeg_write_scanlines(&encoder, &samples, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocates the buffer with malloc and may replace it while it grows, so it gets
    // an owner only after compression has finished.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {buffer, buffer + length};
}

}  // namespace assetc
