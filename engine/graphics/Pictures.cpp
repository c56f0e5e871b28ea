/*
 * Resolves names to pictures through two tables that only grow, one of files and one of sheets.
 * Reading a sheet looks up each page as a file, and holding it makes strong references to those
 * pages, which keeps their images shared and alive. Frame lookup then walks the held sheets. The
 * tables keep only weak references to images and sheets, so dropping the last handle frees them
 * while sizes and frame places stay known.
 */
#include "engine/graphics/Pictures.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/graphics/ImageSize.h"

namespace engine {

std::string fileBeside(const std::string& neighbour, const std::string& file) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the file name stands
    // alone.
    return neighbour.substr(0, neighbour.rfind('/') + 1) + file;
}

std::optional<Picture> Pictures::findFile(const std::string& file) {
    const auto [entry, isNew] = knownFiles_.try_emplace(file);
    KnownFile& known = entry->second;
    // A failed read is remembered too, so a file that appears later is still not found.
    if (isNew) known.size = readImageSize(files_.resourcePath(file));
    if (!known.size) return std::nullopt;

    const Ref<Image> image =
        known.image ? Ref(known.image.get()) : make<Image>(files_.resourcePath(file), *known.size);
    known.image = image;
    return Picture{image, {{}, image->size}, file};
}

std::optional<Picture> Pictures::findFrame(const std::string& frame) const {
    // Goes from the newest hold to the oldest, so the latest sheet wins a shared name. Entries
    // whose sheet has died stay until the next `hold`, hence the null check.
    for (auto each = held_.rbegin(); each != held_.rend(); ++each) {
        const Sheet* sheet = *each;
        if (!sheet) continue;
        const auto found = sheet->frames->find(frame);
        if (found == sheet->frames->end()) continue;
        return Picture{sheet->pages[found->second.page], found->second.area, frame};
    }
    return std::nullopt;
}

Picture Pictures::missing(const std::string& name) {
    if (reported_.insert(name).second) logError("missing picture {}", name);
    return {.name = name};
}

Pictures::KnownSheet Pictures::readSheet(const std::string& propertyList) {
    const Value& root = files_.propertyList(propertyList);
    KnownSheet sheet;
    for (const auto& [name, frame] : root["frames"].dictionary()) {
        const Value& texture = frame["texture"].isNull() ? root["texture"] : frame["texture"];
        const std::string file = fileBeside(propertyList, texture.text());
        const auto whole = findFile(file);
        if (!whole) {
            logError("{}: missing picture {}", propertyList, file);
            // One missing page empties the whole sheet, while a bad frame below is only left out.
            return {};
        }
        const Rect area(frame["x"].toInt(), frame["y"].toInt(), frame["width"].toInt(),
                        frame["height"].toInt());
        // In a picture 64 wide, a frame at x 60 of width 8 is cut to 4 by the intersection, so it
        // differs and is refused.
        if (area.empty() || area.intersection(whole->area) != area) {
            logError("{}: frame {} is not within the picture", propertyList, name);
            continue;
        }
        // Only the last page is compared: frames on pages a, b, a give three entries, and each
        // index still leads to its own file.
        if (sheet.pageFiles.empty() || sheet.pageFiles.back() != file) sheet.pageFiles.push_back(file);
        sheet.frames[name] = {sheet.pageFiles.size() - 1, area};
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
        for (const std::string& file : known.pageFiles) sheet->pages.push_back(findFile(file)->image);
        // The pointer stays good because an `unordered_map` does not move its elements when it
        // grows, and no known sheet is erased.
        sheet->frames = &known.frames;
    }
    // Taking out the sheet's old entry before adding it again makes it the newest, without a
    // duplicate.
    std::erase_if(held_, [&](const Weak<Sheet>& each) { return !each || each.get() == sheet.get(); });
    held_.emplace_back(sheet);
    return sheet;
}

void Pictures::holdForGood(const std::string& propertyList) {
    heldForGood_[propertyList] = hold(propertyList);
}

}  // namespace engine
