#pragma once

#include "engine/draw/device/graphics_device.h"

/// Draws into memory, by the rules of a graphics card, so that a screenshot made without a display looks as the window
/// does. It holds no pixels until it is first drawn on.
class SoftwareDevice final : public GraphicsDevice {
public:
    explicit SoftwareDevice(PixelSize size) : size(size) {}

    void Resize(PixelSize value) { size = value; }

    PixelSize Size() const override { return size; }
    std::unique_ptr<Texture> CreateTexture(PixelSize textureSize) override;
    void Clear(Pixel color) override { frame = Bitmap(size.width, size.height, color); }
    void Draw(Texture* texture, std::span<const DeviceVertex> triangles, bool opaque) override;
    Bitmap Read() override { return frame; }

private:
    PixelSize size;
    Bitmap frame;
};
