#include "engine/draw/render/texture_cache.h"

#include <algorithm>

#include "engine/draw/render/picture_data.h"

namespace {

constexpr int pageSide = 2048;
constexpr std::size_t usualPages = 3;
constexpr int longestSharedSide = 1024;
constexpr std::size_t mostSharedPixels = std::size_t{400} * 400;
constexpr std::size_t ownPixelsBudget = 10'000'000;
/// Pictures that grow or shrink on screen, as bursts and glows do, ask for a new halving every few frames; decoding
/// each anew would cost a millisecond or more. About forty of the shared pictures at their full size.
constexpr std::size_t sourcePixelsBudget = 4'000'000;

/// Shelves come in steps of this height, so that pictures of about one size share them.
constexpr int shelfStep = 16;

bool FitsAPage(const Bitmap& bitmap) {
    return std::max(bitmap.width, bitmap.height) <= longestSharedSide && bitmap.pixels.size() <= mostSharedPixels;
}

}  // namespace

const TextureCache::Place& TextureCache::Find(const PictureData& picture, int halvings) {
    Entry& entry = entries[picture.id << 4 | halvings];
    entry.lastFrame = frame;
    if (entry.place.texture) return entry.place;

    const Bitmap bitmap = Render(picture, halvings);
    entry.shape = VisibleShape::Of(bitmap);
    if (FitsAPage(bitmap)) {
        entry.place = Pack(bitmap);
        entry.place.solid = bitmap.IsOpaque();
        entry.place.shape = &entry.shape;
        return entry.place;
    }

    entry.own = device.CreateTexture({bitmap.width, bitmap.height});
    entry.own->Write(0, 0, bitmap);
    entry.ownPixels = bitmap.pixels.size();
    ownPixels += entry.ownPixels;
    const bool opaque = bitmap.IsOpaque();
    return entry.place = {entry.own.get(), {Vec2(0), Vec2(1)}, opaque, opaque, &entry.shape};
}

Bitmap TextureCache::Render(const PictureData& picture, int halvings) {
    const auto kept = sources.find(picture.id);
    Bitmap bitmap;
    if (kept != sources.end()) {
        kept->second.lastFrame = frame;
        bitmap = halvings > 0 ? kept->second.bitmap.Halved() : kept->second.bitmap;
        --halvings;
    } else {
        bitmap = picture.render();
        // Only what may share a page: a large picture, such as a backdrop, is seldom shown at more than one size.
        if (FitsAPage(bitmap)) {
            sourcePixels += bitmap.pixels.size();
            sources[picture.id] = {bitmap, frame};
        }
    }
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
    return bitmap;
}

TextureCache::Place TextureCache::Pack(const Bitmap& bitmap) {
    const Bitmap bordered = bitmap.Bordered();
    Shelf& shelf = ShelfFor(bordered.width, bordered.height);
    shelf.page->Write(shelf.filled, shelf.top, bordered);
    const Vec2 corner(shelf.filled + 1, shelf.top + 1);
    shelf.filled += bordered.width;
    return {shelf.page, {corner / Vec2(pageSide), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(pageSide)}};
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height) {
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.filled + width <= pageSide) return shelf;
    }
    if (pages.empty() || lastPageFilled + height > pageSide) {
        pages.push_back(device.CreateTexture({pageSide, pageSide}));
        lastPageFilled = 0;
    }
    shelves.push_back({pages.back().get(), lastPageFilled, height, 0});
    lastPageFilled += height;
    return shelves.back();
}

void TextureCache::BeginFrame() {
    // A scene that fills the usual pages all by itself is given room, or it would be packed anew in every frame.
    if (repacking) pagesAllowed = std::max(usualPages, pages.size() + 1);
    repacking = pages.size() > pagesAllowed;
    if (repacking) DropPages();
    if (ownPixels > ownPixelsBudget) DropUnusedTextures();
    if (sourcePixels > sourcePixelsBudget) DropOldSources();
    ++frame;
}

void TextureCache::DropPages() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.own; });
    shelves.clear();
    pages.clear();
}

void TextureCache::DropUnusedTextures() {
    std::erase_if(entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        const bool unused = entry.own && entry.lastFrame != frame;
        if (unused) ownPixels -= entry.ownPixels;
        return unused;
    });
}

void TextureCache::DropOldSources() {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;  // last frame, picture
    byAge.reserve(sources.size());
    for (const auto& [id, source] : sources) byAge.emplace_back(source.lastFrame, id);
    std::ranges::sort(byAge);
    for (const auto& [lastFrame, id] : byAge) {
        if (sourcePixels <= sourcePixelsBudget / 2) break;
        const auto source = sources.find(id);
        sourcePixels -= source->second.bitmap.pixels.size();
        sources.erase(source);
    }
}
