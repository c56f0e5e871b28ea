/*
 * Every lookup here goes through the director's one `Pictures`, so its cache and its held sheets
 * decide the answer. The `from` calls turn a miss into an empty picture and a logged error, while
 * the `has` calls leave no error behind.
 */
#include "engine/graphics/Picture.h"

#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

namespace engine {

Picture Picture::fromFile(const std::string& file) {
    auto found = director().pictures().findFile(file);
    return found ? std::move(*found) : director().pictures().missing(file);
}

Picture Picture::fromFrame(const std::string& frame) {
    auto found = director().pictures().findFrame(frame);
    return found ? std::move(*found) : director().pictures().missing(frame);
}

Picture Picture::named(const std::string& name) {
    auto found = director().pictures().findFrame(name);
    // `fromFile` reports the miss, so a name that is neither a frame nor a file logs a single
    // error.
    return found ? std::move(*found) : fromFile(name);
}

bool Picture::hasFile(const std::string& file) {
    return director().pictures().findFile(file).has_value();
}

bool Picture::hasFrame(const std::string& frame) {
    return director().pictures().findFrame(frame).has_value();
}

}  // namespace engine
