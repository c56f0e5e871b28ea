/*
 * Plans the making of picture files, with the drawing put off into functions handed to the plan. A
 * picture without a sheet becomes a file of its own; the others are grouped by sheet name, packed
 * into pages and described by a property list. When a file is made, its document is composed
 * first, and a hash of the content asks the cache before anything is drawn.
 */
#include "pictures/Pictures.h"

#include "pictures/Sheet.h"
#include "pictures/Svg.h"

namespace assetc {
namespace {

long areaOf(Size size) {
    return long(size.width) * size.height;
}

/// The picture as a JPEG if it is a file of that kind, else as a PNG.
std::string encoded(const Picture& picture, const Studio& studio, const Cache& cache,
                    Ingredients& ingredients) {
    return at(picture.place, [&] {
        // Composing can't be skipped when the cache has the picture: the document is part of the
        // key, and composing is what notes the ingredients.
        const std::string document = studio.compose(picture, ingredients);
        // A frame of a sheet is a PNG whatever its name, since textureOf reads it back with
        // fromPng.
        const bool isJpeg = picture.sheet.empty() && picture.name.ends_with(".jpg");
        return cache.fetch(hashOf(document, isJpeg), [&] {
            Image image = drawSvg(document, picture.size());
            if (isJpeg) return image.jpeg();
            image.bleedColours();
            return image.png();
        });
    });
}

std::string textureOf(const Sheet::Page& page, const Studio& studio, const Cache& cache,
                      Ingredients& ingredients) {
    Words frames;
    Hash content = hashOf(fmt::format("{}x{}", page.size.width, page.size.height));
    // The hash runs on from frame to frame over their encoded bytes, so it depends on their order
    // too.
    for (const Sheet::Frame& frame : page.frames) {
        content = hashOf(frames.emplace_back(encoded(*frame.picture, studio, cache, ingredients)), content);
    }
    return cache.fetch(content, [&] {
        Image texture(page.size);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            texture.insertWithRim(Image::fromPng(frames[i]), page.frames[i].x, page.frames[i].y);
        }
        return texture.png();
    });
}

void planSheet(const std::vector<const Picture*>& frames, const Studio& studio, const Cache& cache,
               Plan& plan) {
    const Sheet sheet(frames);
    const Picture& first = *frames.front();
    for (const Sheet::Page& page : sheet.pages) {
        Hash recipe = 0;
        for (const Sheet::Frame& frame : page.frames)
            recipe = hashOf(frame.picture->name, recipe ^ frame.picture->recipe());
        // The page is copied because the sheet is gone once planSheet returns; its frames still
        // point to the studio's pictures.
        const auto make = [page, &studio, &cache](Ingredients& used) {
            return textureOf(page, studio, cache, used);
        };
        plan.add(page.file, {first.place, recipe, make, areaOf(page.size)});
    }
    plan.addFile(first.sheet + ".plist", first.place, sheet.propertyList());
}

}  // namespace

void planPictures(const Studio& studio, const Cache& cache, Plan& plan) {
    std::map<std::string, std::vector<const Picture*>> sheets;
    for (const Picture& picture : studio.pictures()) {
        if (!picture.sheet.empty()) {
            sheets[picture.sheet].push_back(&picture);
            continue;
        }
        // Refers to the picture in the studio's own list, which must not change while the plan may
        // still call this.
        const auto make = [&](Ingredients& used) { return encoded(picture, studio, cache, used); };
        plan.attempt([&] {
            plan.add(picture.name, {picture.place, picture.recipe(), make, areaOf(picture.size())});
        });
    }
    for (const auto& sheet : sheets) plan.attempt([&] { planSheet(sheet.second, studio, cache, plan); });
}

}  // namespace assetc
