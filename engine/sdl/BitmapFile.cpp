/*
 * Reads and writes picture files with SDL_image, using surfaces laid over a Bitmap's own pixels.
 * Several files are decoded by up to four threads, the caller among them, which take path numbers
 * from a shared counter. Results keep the order of the paths, and failures are logged by the
 * caller once the helpers are done.
 */
#include "engine/sdl/BitmapFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace engine {

namespace {

constexpr std::size_t kMostDecoders = 4;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A surface that shares the bitmap's pixels.
Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * sizeof(Colour),
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// Any thread may call this. After a failure, its `SDL_GetError` says why.
std::optional<Bitmap> decode(const std::string& path) {
    const Surface decoded(IMG_Load(path.c_str()));
    if (!decoded) return std::nullopt;
    Bitmap bitmap(decoded->w, decoded->h, {0, 0, 0, 0});
    // Copies the pixels as they are. Blending onto the clear bitmap would darken them: red 255 at
    // alpha 128 would arrive as about 128.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

}  // namespace

std::optional<Bitmap> loadBitmap(const std::string& path) {
    return std::move(loadBitmaps({path}).front());
}

std::vector<std::optional<Bitmap>> loadBitmaps(const std::vector<std::string>& paths) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Or else the decoders would race to do it.
    std::vector<std::optional<Bitmap>> bitmaps(paths.size());
    std::vector<std::string> errors(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto decodeRest = [&] {
        // Each index goes to one thread, so the writes to the two vectors need no lock.
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            bitmaps[i] = decode(paths[i]);
            // SDL keeps its error per thread, so it must be read here.
            if (!bitmaps[i]) errors[i] = SDL_GetError();
        }
    };
    // Ten paths start three helpers, one path none.
    std::vector<std::jthread> decoders;
    while (decoders.size() + 1 < std::min(paths.size(), kMostDecoders)) decoders.emplace_back(decodeRest);
    decodeRest();
    // Joins the helpers; the results may not be read before.
    decoders.clear();

    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!bitmaps[i]) logError("cannot decode {}: {}", paths[i], errors[i]);
    }
    return bitmaps;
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
