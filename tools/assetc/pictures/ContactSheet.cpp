/*
 * Lays pictures out in a grid on one page. Construction settles the cell size, then the columns,
 * then draws a page of backgrounds and labels, and each call to draw fills in one cell. Labels and
 * pictures line up because both take their position from cornerOf.
 */
#include "pictures/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "pictures/Svg.h"

namespace assetc {
namespace {

constexpr Size kUsualPage = {1900, 1500};
constexpr int kNarrowestCell = 96;
constexpr int kGap = 6;
constexpr int kLabelHeight = 18;

/// The size of the largest picture, reduced until all of them about fill the page.
Size usualCell(const std::vector<Picture>& pictures) {
    Size largest = {1, 1};
    for (const Picture& picture : pictures) {
        largest = {std::max(largest.width, picture.size().width),
                   std::max(largest.height, picture.size().height)};
    }
    // Each picture gets an equal share of the page's area, and the root turns a ratio of areas
    // into one of sides. For 100 pictures of 400x300 the share is 28500, the scale about 0.487 and
    // the cell 194x146.
    const double room = double(kUsualPage.width) * kUsualPage.height / double(pictures.size());
    const double scale = std::min(1., std::sqrt(room / largest.width / largest.height));
    return {std::max(int(largest.width * scale), kNarrowestCell), std::max(int(largest.height * scale), 1)};
}

}  // namespace

// The order of the members matters: columns needs cell, and the page needs both. The list must not
// be empty, and must outlive the sheet, which keeps only a reference.
ContactSheet::ContactSheet(const std::vector<Picture>& pictures, const ContactStyle& style)
    : pictures(pictures),
      enlarges(style.cell),
      cell(style.cell.value_or(usualCell(pictures))),
      columns(std::clamp(kUsualPage.width / cell.width, 1, int(pictures.size()))),
      page(labelledPage(style.background)) {}

void ContactSheet::draw(std::size_t index, const Studio& studio) {
    const Picture& picture = pictures[index];
    const auto [width, height] = picture.size();
    const double fitting = std::min(double(cell.width) / width, double(cell.height) / height);
    const double scale = enlarges ? fitting : std::min(fitting, 1.);
    const Size size = {std::max(int(width * scale), 1), std::max(int(height * scale), 1)};

    Ingredients unused;
    const Image image = at(picture.place, [&] { return drawSvg(studio.compose(picture, unused), size); });
    const auto [left, top] = cornerOf(index);
    page.paint(image, left + (cell.width - size.width) / 2, top + (cell.height - size.height) / 2);
}

ContactSheet::Corner ContactSheet::cornerOf(std::size_t index) const {
    return {kGap + int(index) % columns * (cell.width + kGap),
            kGap + int(index) / columns * (cell.height + kLabelHeight + kGap)};
}

Image ContactSheet::labelledPage(const std::string& background) const {
    // This opaque ground covers the whole page, so Image::paint gets the opaque image it needs
    // even if the chosen background is translucent.
    std::string body = R"(<rect width="100%" height="100%" fill="#222"/>)";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [left, top] = cornerOf(i);
        body += fmt::format(
            R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="{4}"/>)"
            R"(<text x="{0}" y="{5}" fit="{2}" font-family="Liberation Sans" font-size="13" fill="#fff">{6}</text>)",
            left, top, cell.width, cell.height, escapeXml(background), top + cell.height + kLabelHeight - 4,
            escapeXml(fs::path(pictures[i].name).filename().string()));
    }
    // Adding a full row to the last index finds the top of the row below it: 10 pictures in 4
    // columns give index 13, so row 3.
    const Size size = {kGap + columns * (cell.width + kGap), cornerOf(pictures.size() - 1 + columns).top};
    return drawSvg(svgDocument(size, body), size);
}

}  // namespace assetc
