/*
 * Wraps SVG text into a document, and draws a document into an image with librsvg and cairo. If
 * there are texts with a fit attribute, the document is loaded once to measure them, the tree is
 * given transforms that shrink the wide ones, and its text is loaded again for drawing. The pixels
 * are then turned from cairo's premultiplied form into straight alpha. Errors of librsvg end in
 * fail, which throws a Mistake.
 */
#include "pictures/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "source/Error.h"
#include "source/Text.h"

namespace assetc {
namespace {

struct Unreference {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, Unreference>;

/// Says what is wrong; where XML can tell the spot, it quotes it, since a line of the expanded text would
/// mean little.
[[noreturn]] void fail(GError* error, const std::string& document) {
    // Copied first, because clearing the error frees its message.
    const std::string message(trim(error ? error->message : "unknown error"));
    g_clear_error(&error);
    // The document is parsed again just to learn the spot. If pugixml accepts it, the fault isn't
    // in the XML as such, and the message of librsvg is all there is.
    const pugi::xml_parse_result result = pugi::xml_document().load_string(document.c_str());
    if (result) throw Mistake("bad SVG: {}", message);
    constexpr std::ptrdiff_t kLead = 120;
    // Quotes up to 120 characters before the spot and 40 after it. Near the start the excerpt
    // begins at 0 but keeps its length: for offset 50 it covers 0 to 160.
    const std::string excerpt =
        document.substr(std::max<std::ptrdiff_t>(result.offset - kLead, 0), kLead + 40);
    throw Mistake("bad SVG: {}, near:\n{}", result.description(), excerpt);
}

Handle load(const std::string& document) {
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!handle) fail(error, document);
    return handle;
}

std::string textOf(const pugi::xml_document& tree) {
    std::ostringstream out;
    // Written raw, since indentation would add white space that can show up inside a text.
    tree.save(out, "", pugi::format_raw);
    return std::move(out).str();
}

pugi::xml_attribute attributeOf(pugi::xml_node node, const char* name) {
    return node.attribute(name) ? node.attribute(name) : node.append_attribute(name);
}

/// Scales a text about its anchor, at the height of its middle, so that it stays centred in its place.
void shrinkToFit(pugi::xml_node text, RsvgHandle* handle) {
    constexpr double kMiddleOfLetters = 0.3;
    const double room = toNumber(text.attribute("fit").value());
    RsvgRectangle ink = {};
    RsvgRectangle box = {};
    const std::string id = fmt::format("#{}", text.attribute("id").value());
    if (!rsvg_handle_get_geometry_for_element(handle, id.c_str(), &ink, &box, nullptr) || box.width <= room)
        return;

    const double x = text.attribute("x").as_double();
    const double y = text.attribute("y").as_double() - box.height * kMiddleOfLetters;
    attributeOf(text, "transform") =
        fmt::format("{} translate({} {}) scale({}) translate({} {})", text.attribute("transform").value(), x,
                    y, room / box.width, -x, -y)
            .c_str();
}

std::string withTextsFitted(const std::string& document) {
    pugi::xml_document tree;
    // Most of the work is saved when no text asks to be fitted. XML that can't be parsed is
    // returned as it is, and the load in drawSvg reports it. White space between elements is kept
    // because it separates words.
    if (!contains(document, "fit=\"") ||
        !tree.load_string(document.c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        return document;
    }
    const pugi::xpath_node_set texts = tree.select_nodes("//text[@fit]");
    // librsvg finds an element by its id, so texts without one must get theirs before the tree is
    // loaded for measuring.
    for (int count = 0; const auto& text : texts) {
        if (!text.node().attribute("id"))
            attributeOf(text.node(), "id") = fmt::format("fitted{}", ++count).c_str();
    }
    const Handle handle = load(textOf(tree));
    for (const auto& text : texts) shrinkToFit(text.node(), handle.get());
    return textOf(tree);
}

// Cairo stores colours multiplied by alpha, with alpha in the top byte of the number. Dividing
// undoes it, rounded to the nearest: alpha 128 and value 64 give (64 * 255 + 64) / 128 = 128.
// Alpha 0 has no colour to recover and would divide by zero; the limit of 255 stops a value above
// its alpha from wrapping round.
Pixel withStraightAlpha(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = argb >> shift & 255;
        return std::uint8_t(alpha == 255 ? value : std::min((value * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

}  // namespace

std::string svgDocument(Size size, std::string_view body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
        size.width, size.height, body);
}

Image drawSvg(const std::string& document, Size size) {
    const Handle handle = load(withTextsFitted(document));
    // Starts as zeros, which is fully transparent. The surface draws straight into this memory, so
    // it must be declared before the surface to outlive it.
    std::vector<std::uint32_t> argb(std::size_t(size.width) * size.height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                            CAIRO_FORMAT_ARGB32, size.width, size.height,
                                            size.width * int(sizeof argb[0])),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);

    const RsvgRectangle viewport = {0, 0, double(size.width), double(size.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) fail(error, document);
    // Cairo may hold back drawing until the flush, so the pixels can't be read before it.
    cairo_surface_flush(surface.get());

    Image image(size);
    // Writes on from the address of the first pixel, which needs an Image that keeps its rows
    // together without gaps.
    std::ranges::transform(argb, &image.at(0, 0), withStraightAlpha);
    return image;
}

}  // namespace assetc
