#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

struct Size {
    int width = 0;
    int height = 0;
};

/// Reads "640x960".
Size toSize(std::string_view text);

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Pixels in rows from the top, with straight alpha.
class Image {
public:
    explicit Image(Size size) : size(size), pixels(std::size_t(size.width) * size.height) {}
    static Image fromPng(std::string_view bytes);

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * size.width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size.width + x]; }

    /// Copies `other` in and repeats its rim once all round, so that filtering never samples a neighbour.
    void insertWithRim(const Image& other, int left, int top);

    /// Paints `other` over this image, which must be opaque.
    void paint(const Image& other, int left, int top);

    /// Gives clear pixels the colour of a visible neighbour, so that scaled edges get no dark fringe.
    void bleedColours();

    std::string png() const;

    /// What is not opaque is laid on white.
    std::string jpeg() const;

    Size size;

private:
    std::vector<Pixel> pixels;
};

}  // namespace assetc
