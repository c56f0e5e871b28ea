#pragma once

#include "pictures/Studio.h"

namespace assetc {

struct ContactStyle {
    /// Pictures are scaled to fill it. Without one, they keep their size as far as the page allows.
    std::optional<Size> cell;
    std::string background = "#9aa7b0";
};

/// A page of labelled pictures, for looking at.
class ContactSheet {
public:
    ContactSheet(const std::vector<Picture>& pictures, const ContactStyle& style);

    /// Draws one picture into its cell. Different cells may be drawn at once.
    void draw(std::size_t index, const Studio& studio);
    const Image& image() const { return page; }

private:
    struct Corner {
        int left, top;
    };

    Corner cornerOf(std::size_t index) const;
    Image labelledPage(const std::string& background) const;

    const std::vector<Picture>& pictures;
    bool enlarges;
    Size cell;
    int columns;
    Image page;
};

}  // namespace assetc
