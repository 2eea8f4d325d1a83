#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/device/graphics_device.h"
#include "engine/draw/render/visible_shape.h"

struct PictureData;

/// Puts pictures into textures as they are first drawn. Small ones share pages, so that what is seen together is drawn
/// together; a large one gets a texture of its own.
class TextureCache {
public:
    struct Place {
        Texture* texture = nullptr;
        Box uv;               ///< `min` is the picture's top left corner.
        bool opaque = false;  ///< May be drawn without blending: a texture of its own that no pixel shows through.
        bool solid = false;   ///< No pixel shows through, wherever the picture lies.
        const VisibleShape* shape = nullptr;
    };

    explicit TextureCache(GraphicsDevice& device) : device(device) {}

    /// The picture, halved in size `halvings` times.
    const Place& Find(const PictureData& picture, int halvings);

    /// Keeps memory within bounds. Every `Place` is void afterwards.
    void BeginFrame();

private:
    struct Entry {
        Place place;
        VisibleShape shape;
        std::unique_ptr<Texture> own;
        std::size_t ownPixels = 0;
        std::uint64_t lastFrame = 0;
    };

    /// A strip of a page that is filled from the left.
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int filled;
    };

    /// The pixels of a picture as it was last rendered, so that showing it at another size only halves them again.
    struct Source {
        Bitmap bitmap;
        std::uint64_t lastFrame = 0;
    };

    Bitmap Render(const PictureData& picture, int halvings);
    void DropOldSources();
    Place Pack(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    void DropPages();
    void DropUnusedTextures();

    GraphicsDevice& device;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int lastPageFilled = 0;
    std::size_t pagesAllowed = 0;
    bool repacking = true;
    std::size_t ownPixels = 0;
    std::unordered_map<std::uint64_t, Source> sources;
    std::size_t sourcePixels = 0;
    std::uint64_t frame = 0;
};
