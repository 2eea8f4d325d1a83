#pragma once

#include <memory>
#include <span>

#include "engine/base/math.h"
#include "engine/draw/device/bitmap.h"

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// Unlike everywhere else in the engine, y grows downward here, on the screen and in the texture.
struct DeviceVertex {
    Vec2 position;  ///< Pixels.
    Pixel color;
    Vec2 uv;  ///< 0..1
};

/// Pixels that a device can draw with. It must not outlive that device.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

/// All that the engine asks of a screen: tinted triangles, smoothly filtered.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual PixelSize Size() const = 0;

    /// A wish for fewer pixels, scaled up to fill the screen. Only a device that owns a whole screen can grant it.
    virtual void RequestSize(PixelSize) {}

    virtual std::unique_ptr<Texture> CreateTexture(PixelSize size) = 0;

    /// Begins a frame.
    virtual void Clear(Pixel color) = 0;

    /// Without a texture the triangles are plain colour. `opaque` promises that nothing shows through them.
    virtual void Draw(Texture* texture, std::span<const DeviceVertex> triangles, bool opaque) = 0;

    /// What has been drawn in this frame.
    virtual Bitmap Read() = 0;

    /// Starts work on the triangles given so far, where the device can do that while more are prepared.
    virtual void Submit() {}
};
