#pragma once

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
    void DevelopCaptures(const DrawList& list);
    void PaintRun(const Picture& picture, std::span<const Vertex> vertices, const Affine& toScreen);
    void Flush();

    GraphicsDevice& device;
    TextureCache textures;
    std::vector<DeviceVertex> batch;
    Texture* batchTexture = nullptr;
    bool batchOpaque = false;
    int batches = 0;
    double screens = 0;
};
