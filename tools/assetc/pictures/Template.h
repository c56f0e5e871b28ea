#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "pictures/Markup.h"
#include "source/Files.h"

namespace assetc {

/// A rectangle of a canvas.
struct View {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Reads four numbers parted by commas or spaces.
View toView(const std::string& text);

/// One named drawing with blanks to fill. It is parsed when first used.
class Template {
public:
    Template(Place place, std::string text, std::optional<View> canvas);

    const Markup& markup() const;

    const Place place;
    const std::optional<View> canvas;
    const Hash fingerprint;

private:
    std::string text;
    mutable std::optional<Markup> parsed;
    mutable std::mutex mutex;
};

using Templates = std::map<std::string, Template>;

/// Adds the file itself as `name`, and each `<template>` in it as "name#its_name".
void readTemplates(const fs::path& file, const std::string& name, Templates& templates);

}  // namespace assetc
