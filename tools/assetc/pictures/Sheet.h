#pragma once

#include "pictures/Manifest.h"

namespace assetc {

/// Frames packed a little apart, neither rotated nor trimmed, in their order onto pages of a modest size: the
/// game decodes only the pages that it draws from.
class Sheet {
public:
    struct Frame {
        const Picture* picture;
        int x = 0;
        int y = 0;
    };
    struct Page {
        std::string file;
        Size size;
        std::vector<Frame> frames;
    };

    explicit Sheet(const std::vector<const Picture*>& pictures);

    std::string propertyList() const;

    std::vector<Page> pages;
};

}  // namespace assetc
