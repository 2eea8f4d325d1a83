#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/render/texture_cache.h"

struct DrawList;
struct Vertex;
class Picture;

/// Puts draw lists on a device, in as few batches as their order allows.
class Painter {
public:
    explicit Painter(GraphicsDevice& device) : device(device), textures(device) {}

    void Paint(const DrawList& list);

    /// How many draw calls the last frame took.
    int Batches() const { return batches; }

    /// The area of all that the last frame drew, counted within the screen, as a share of the screen: how much work
    /// it gave a software rasteriser, however busy the machine was.
    double Screens() const { return screens; }

private:
    /// An upright rectangle of the screen that a run paints over with solid pixels, as a board's cells do.
    struct Cover {
        Box box;
        std::size_t firstRun = 0;
    };

    void DevelopCaptures(const DrawList& list);
    std::optional<Cover> FindCover(const DrawList& list, const Affine& toScreen);
    /// `coveredLater`, if given, is a box that a later run paints over.
    void PaintRun(const TextureCache::Place& place, std::span<const Vertex> vertices, const Affine& toScreen,
                  const Box* coveredLater);
    void Add(const TextureCache::Place& place, Vec2 position, Pixel color, Vec2 uv);
    /// Of a rectangle that a later run paints over, only the bands round that run's box; false for other quads.
    bool AddUncovered(const TextureCache::Place& place, std::span<const Vertex> quad, const Affine& toScreen,
                      const Box& coveredLater);
    /// A large picture as its visible shape; false where the whole quad is to be drawn.
    bool AddTrimmed(const TextureCache::Place& place, std::span<const Vertex> quad, const Affine& toScreen);
    void Flush();

    GraphicsDevice& device;
    TextureCache textures;
    std::vector<TextureCache::Place> places;  // of each run in the frame
    std::vector<DeviceVertex> batch;
    Texture* batchTexture = nullptr;
    bool batchOpaque = false;
    int batches = 0;
    double screens = 0;
};
