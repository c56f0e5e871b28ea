#include "engine/sdl/BitmapFile.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace engine {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

std::optional<Bitmap> loadBitmap(const std::string& path) {
    const Surface decoded(IMG_Load(path.c_str()));
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
    if (!rgba) {
        logError("cannot decode {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Bitmap bitmap(rgba->w, rgba->h, {});
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    bitmap.width * sizeof(Colour));
    }
    bitmap.bleedEdges();
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Colour*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.width * sizeof(Colour), SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("cannot write {}: {}", path, SDL_GetError());
    return false;
}

}  // namespace engine
