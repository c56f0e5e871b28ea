#pragma once

#include "pictures/Manifest.h"

namespace assetc {

/// Frames packed into one texture, a little apart, neither rotated nor trimmed.
class Sheet {
public:
    struct Frame {
        const Picture* picture;
        int x = 0;
        int y = 0;
    };

    explicit Sheet(const std::vector<const Picture*>& pictures);

    std::string propertyList(const std::string& textureName) const;

    Size size;
    std::vector<Frame> frames;

private:
    bool packInto(int side);
};

}  // namespace assetc
