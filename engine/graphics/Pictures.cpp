#include "engine/graphics/Pictures.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/graphics/ImageSize.h"

namespace engine {

std::string fileBeside(const std::string& neighbour, const std::string& file) {
    return neighbour.substr(0, neighbour.rfind('/') + 1) + file;
}

std::optional<Picture> Pictures::findFile(const std::string& file) {
    const auto [entry, isNew] = knownFiles_.try_emplace(file);
    KnownFile& known = entry->second;
    if (isNew) known.size = readImageSize(files_.resourcePath(file));
    if (!known.size) return std::nullopt;

    const Ref<Image> image =
        known.image ? Ref(known.image.get()) : make<Image>(files_.resourcePath(file), *known.size);
    known.image = image;
    return Picture{image, {{}, image->size}, file};
}

std::optional<Picture> Pictures::findFrame(const std::string& frame) const {
    for (auto each = held_.rbegin(); each != held_.rend(); ++each) {
        const Sheet* sheet = *each;
        if (!sheet) continue;
        const auto found = sheet->frames->find(frame);
        if (found != sheet->frames->end()) return Picture{sheet->image, found->second, frame};
    }
    return std::nullopt;
}

Picture Pictures::missing(const std::string& name) {
    if (reported_.insert(name).second) logError("missing picture {}", name);
    return {.name = name};
}

Pictures::KnownSheet Pictures::readSheet(const std::string& propertyList) {
    const Value& root = files_.propertyList(propertyList);
    if (root.isNull()) return {};
    KnownSheet sheet{fileBeside(propertyList, root["texture"].text())};
    const auto whole = findFile(sheet.imageFile);
    if (!whole) {
        logError("{}: missing picture {}", propertyList, sheet.imageFile);
        return {};
    }
    for (const auto& [name, frame] : root["frames"].dictionary()) {
        const Rect area(frame["x"].toInt(), frame["y"].toInt(), frame["width"].toInt(),
                        frame["height"].toInt());
        if (area.empty() || area.intersection(whole->area) != area) {
            logError("{}: frame {} is not within the picture", propertyList, name);
        } else {
            sheet.frames[name] = area;
        }
    }
    return sheet;
}

Ref<Sheet> Pictures::hold(const std::string& propertyList) {
    const auto [entry, isNew] = knownSheets_.try_emplace(propertyList);
    KnownSheet& known = entry->second;
    if (isNew) known = readSheet(propertyList);

    Ref<Sheet> sheet = known.held.get();
    if (!sheet) {
        known.held = sheet = make<Sheet>();
        sheet->image = findFile(known.imageFile).value_or(Picture()).image;
        sheet->frames = &known.frames;
    }
    std::erase_if(held_, [&](const Weak<Sheet>& each) { return !each || each.get() == sheet.get(); });
    held_.emplace_back(sheet);
    return sheet;
}

void Pictures::holdForGood(const std::string& propertyList) {
    heldForGood_[propertyList] = hold(propertyList);
}

}  // namespace engine
