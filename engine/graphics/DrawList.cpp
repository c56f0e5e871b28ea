#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

constexpr float kTilesAlongFrame = 60;

bool isUpright(const Quad& quad) {
    const auto& [first, second, third, fourth] = quad.corners;
    return first.y == second.y && second.x == third.x && third.y == fourth.y && fourth.x == first.x;
}

/// The part of an upright quad within a rectangle of pixels. Its first corner is its top left, and its third
/// its bottom right; a mirrored quad gives a source of negative size.
Quad partOf(const Quad& quad, const Rect& area) {
    const Point start = quad.corners[0];
    const Point end = quad.corners[2];
    const float left = std::max(std::min(start.x, end.x), area.x);
    const float top = std::max(std::min(start.y, end.y), area.y);
    const float right = std::min(std::max(start.x, end.x), area.right());
    const float bottom = std::min(std::max(start.y, end.y), area.top());
    const Size perPixel(quad.source.width / (end.x - start.x), quad.source.height / (end.y - start.y));
    return {
        {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}},
        {quad.source.x + (left - start.x) * perPixel.width, quad.source.y + (top - start.y) * perPixel.height,
         (right - left) * perPixel.width, (bottom - top) * perPixel.height},
        quad.colour};
}

/// Adds a run of tiles, to a block of the same width if one ends just above it.
void addRun(std::vector<Rect>& blocks, const Rect& run) {
    const auto above = std::ranges::find_if(blocks, [&](const Rect& block) {
        return block.x == run.x && block.width == run.width && block.top() == run.y;
    });
    if (above == blocks.end()) {
        blocks.push_back(run);
    } else {
        above->height += run.height;
    }
}

}  // namespace

void DrawList::add(const Material* material, const Quad& quad, const Rect& clip) {
    entries_.push_back({material, quad, clip});
}

void DrawList::show(Screen& screen) {
    const auto [width, height] = screen.frameSize();
    tileSide_ = std::ceil(std::max(width, height) / kTilesAlongFrame);
    frame_ = {0, 0, width, height};
    hidden_.assign(tilesIn(height), std::vector<bool>(tilesIn(width)));
    std::for_each(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) { keepVisibleParts(entry); });

    screen.beginFrame();
    std::optional<Rect> clip;
    std::for_each(visible_.rbegin(), visible_.rend(), [&](const Entry& entry) {
        if (clip != entry.clip) screen.setClip(clip.emplace(entry.clip));
        screen.draw(entry.material ? entry.material->texture.get() : nullptr, entry.quad);
    });
    screen.endFrame();
    entries_.clear();
    visible_.clear();
}

int DrawList::tilesIn(float length) const {
    return static_cast<int>(std::ceil(length / tileSide_));
}

Rect DrawList::tileAt(int column, int row) const {
    return {column * tileSide_, row * tileSide_, tileSide_, tileSide_};
}

void DrawList::keepVisibleParts(Entry entry) {
    if (entry.material && !entry.material->texture) return;
    if (!isUpright(entry.quad)) return visible_.push_back(entry);
    entry.quad = partOf(entry.quad, entry.clip.intersection(frame_));
    const Point start = entry.quad.corners[0];
    const Point end = entry.quad.corners[2];
    if (start.x >= end.x || start.y >= end.y) return;

    std::vector<Rect> blocks;
    for (int row = static_cast<int>(start.y / tileSide_); row < tilesIn(end.y); ++row) {
        Rect run;
        for (int column = static_cast<int>(start.x / tileSide_); column < tilesIn(end.x); ++column) {
            if (!showsInTile(entry, column, row)) {
                if (!run.empty()) addRun(blocks, std::exchange(run, {}));
            } else if (run.empty()) {
                run = tileAt(column, row);
            } else {
                run.width += tileSide_;
            }
        }
        if (!run.empty()) addRun(blocks, run);
    }
    for (const Rect& block : blocks)
        visible_.push_back({entry.material, partOf(entry.quad, block), entry.clip});
}

bool DrawList::showsInTile(const Entry& entry, int column, int row) {
    if (hidden_[row][column]) return false;
    const Rect tile = tileAt(column, row);
    const Quad part = partOf(entry.quad, tile);
    const auto [least, most] =
        entry.material ? entry.material->coverage.within(part.source) : Coverage::Range{kOpaque, kOpaque};
    const bool fillsTile =
        part.corners[0] == Point(tile.x, tile.y) && part.corners[2] == Point(tile.right(), tile.top());
    hidden_[row][column] = fillsTile && least == kOpaque && part.colour.a == kOpaque;
    return most > 0;
}

}  // namespace engine
