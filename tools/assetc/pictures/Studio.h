#pragma once

#include "pictures/Manifest.h"
#include "pictures/Template.h"
#include "pipeline/Plan.h"

namespace assetc {

/// The art folder, read: it knows every picture and composes the SVG document of any.
class Studio {
public:
    Studio(const fs::path& folder, Values::RewardReader rewardReader, Plan& plan);

    const std::vector<Picture>& pictures() const { return manifest.pictures(); }
    std::string compose(const Picture& picture, Ingredients& ingredients) const;

    /// A hash of an ingredient that `compose` noted; 0 if it is gone.
    Hash fingerprint(const std::string& ingredient) const;

private:
    class Composer;

    Manifest manifest;
    Templates templates;
    Values::RewardReader rewardReader;
    /// The styles and definitions that every picture starts with.
    std::string shared;
};

}  // namespace assetc
