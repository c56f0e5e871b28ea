#include "engine/sdl/BitmapFile.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace engine {

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A surface that shares the bitmap's pixels.
Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * sizeof(Colour),
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Bitmap> loadBitmap(const std::string& path) {
    const Surface decoded(IMG_Load(path.c_str()));
    Bitmap bitmap = decoded ? Bitmap(decoded->w, decoded->h, {0, 0, 0, 0}) : Bitmap();
    if (!decoded || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
        logError("cannot decode {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const Surface surface = surfaceOver(bitmap);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("cannot write {}: {}", path, SDL_GetError());
    return false;
}

}  // namespace engine
