#include "engine/draw/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/draw/render/clipping.h"
#include "engine/draw/render/draw_list.h"
#include "engine/draw/render/picture_data.h"

namespace {

/// Filtering reads two texels along each axis. With many more than that to a screen pixel, edges begin to sparkle.
constexpr float mostTexelsPerPixel = 2.5f;
constexpr int mostHalvings = 4;

/// Screen pixels. Below this, cutting a picture's blank parts away saves fewer pixels than its extra triangles cost.
constexpr float smallestTrimmedQuad = 64 * 64;

Pixel ToPixel(Color color) {
    // Never negative, so adding a half rounds to the nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): as said above
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Affine ViewToScreen(const Box& view, PixelSize screen) {
    const Vec2 scale = Vec2(screen.width, -screen.height) / view.Size();
    return {{scale.x, 0}, {0, scale.y}, -Vec2(view.min.x, view.max.y) * scale};
}

/// Judged by the first triangle, along the direction in which it shrinks the picture least.
int HalvingsFor(const Picture& picture, std::span<const Vertex> vertices, const Affine& toScreen) {
    const Vertex& a = vertices[0];
    const Affine inPicture{(vertices[1].uv - a.uv) * picture.Size(), (vertices[2].uv - a.uv) * picture.Size()};
    const Affine onScreen{toScreen.Vector(vertices[1].position - a.position),
                          toScreen.Vector(vertices[2].position - a.position)};
    float pixelsPerTexel = std::max(Length(onScreen.Vector(inPicture.LocalPoint({1, 0}))),
                                    Length(onScreen.Vector(inPicture.LocalPoint({0, 1}))));
    int halvings = 0;
    for (; halvings < mostHalvings && pixelsPerTexel > 0 && pixelsPerTexel * mostTexelsPerPixel < 1; ++halvings) {
        pixelsPerTexel *= 2;
    }
    return halvings;
}

/// Where the six vertices are a quad of one colour that shows a whole picture, large enough on the screen that drawing
/// only the picture's visible shape pays for the extra triangles: the map from the picture's uv to the screen.
std::optional<Affine> LargeWholePicture(std::span<const Vertex> quad, const Affine& toScreen) {
    const Vertex& a = quad[0];
    const Vertex& b = quad[1];
    const Vertex& c = quad[2];
    const Vertex& d = quad[5];
    const auto same = [](const Vertex& p, const Vertex& q) { return p.position == q.position && p.uv == q.uv; };
    if (!same(quad[3], a) || !same(quad[4], c)) return std::nullopt;
    for (const Vertex& corner : quad)
        if (corner.color != a.color) return std::nullopt;
    const auto isCorner = [](Vec2 uv) { return (uv.x == 0 || uv.x == 1) && (uv.y == 0 || uv.y == 1); };
    const Vec2 across = b.uv - a.uv;
    const Vec2 up = d.uv - a.uv;
    if (!isCorner(a.uv) || !isCorner(b.uv) || !isCorner(d.uv) || c.uv != a.uv + across + up) return std::nullopt;
    if (std::abs(across.x * up.y - across.y * up.x) != 1) return std::nullopt;

    const Vec2 corner = toScreen.Point(a.position);
    const Affine quadToScreen{toScreen.Point(b.position) - corner, toScreen.Point(d.position) - corner, corner};
    if (std::abs(quadToScreen.Determinant()) < smallestTrimmedQuad) return std::nullopt;
    if (Distance(quadToScreen.Point({1, 1}), toScreen.Point(c.position)) > 0.01f) return std::nullopt;
    // `across` and `up` are the unit vectors of the axes, so the way back from uv to the quad is their transpose.
    const Affine uvToQuad{{across.x, up.x},
                          {across.y, up.y},
                          -Vec2(a.uv.x * across.x + a.uv.y * across.y, a.uv.x * up.x + a.uv.y * up.y)};
    return quadToScreen * uvToQuad;
}

/// The device is handed the first vertices of a frame, about what a backdrop and a board take, and then each batch of
/// the others, so that it draws them while the rest of a busy frame is painted.
constexpr std::size_t firstSubmitted = 1000;
constexpr std::size_t submittedTogether = 6000;

/// A cover pays for the search only when it hides this much of the screen.
constexpr float smallestCover = 1.0f / 16;

Box Enclosing(const Box& box, Vec2 point) {
    return {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
            {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
}

/// Where six vertices are the two halves of a rectangle upright on the screen, in one colour: that rectangle, and the
/// map from its screen pixels to the picture's uv.
struct Upright {
    Box box;
    Affine screenToUv;
};

std::optional<Upright> UprightRectangle(std::span<const Vertex> quad, const Affine& toScreen) {
    std::array<Vec2, 6> corners{};
    std::ranges::transform(quad, corners.begin(),
                           [&](const Vertex& vertex) { return toScreen.Point(vertex.position); });
    Box box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = Enclosing(box, corner);
    if (box.Size().x <= 0 || box.Size().y <= 0) return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec2 p = corners[i];
        const bool onCorner = (p.x == box.min.x || p.x == box.max.x) && (p.y == box.min.y || p.y == box.max.y);
        if (!onCorner || quad[i].color != quad[0].color) return std::nullopt;
    }
    // Two halves share a diagonal: each has three different corners, and they have two in common, across the box.
    std::array<Vec2, 3> shared{};
    std::size_t sharedCount = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (corners[i] == corners[(i + 1) % 3] || corners[3 + i] == corners[3 + (i + 1) % 3]) return std::nullopt;
        if (std::find(corners.begin() + 3, corners.end(), corners[i]) != corners.end())
            shared[sharedCount++] = corners[i];
    }
    if (sharedCount != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) return std::nullopt;

    const Affine uvFrame{quad[1].uv - quad[0].uv, quad[2].uv - quad[0].uv, quad[0].uv};
    const Affine screenFrame{corners[1] - corners[0], corners[2] - corners[0], corners[0]};
    const auto uvAt = [&](Vec2 p) { return uvFrame.Point(screenFrame.LocalPoint(p)); };
    for (std::size_t i = 3; i < 6; ++i)
        if (Distance(uvAt(corners[i]), quad[i].uv) > 1e-4f) return std::nullopt;
    const Vec2 across = uvAt(box.min + Vec2(1, 0)) - uvAt(box.min);
    const Vec2 up = uvAt(box.min + Vec2(0, 1)) - uvAt(box.min);
    return Upright{box, Affine{across, up, uvAt(box.min) - across * box.min.x - up * box.min.y}};
}

/// The box that upright rectangles fill between them, if they leave no gap in it. Edges closer than a thousandth of a
/// pixel count as one, so that neighbours meet where sums of floats differ in their last place.
std::optional<Box> TiledBox(std::span<const Box> tiles) {
    constexpr float snap = 1e-3f;
    constexpr std::size_t mostPieces = 4096;  // a board's grid; a scatter of rectangles is not worth the check
    if (tiles.empty()) return std::nullopt;
    Box whole = tiles[0];
    std::vector<float> xs;
    std::vector<float> ys;
    for (const Box& tile : tiles) {
        whole = Enclosing(Enclosing(whole, tile.min), tile.max);
        xs.insert(xs.end(), {tile.min.x, tile.max.x});
        ys.insert(ys.end(), {tile.min.y, tile.max.y});
    }
    const auto distinct = [](std::vector<float>& edges) {
        std::ranges::sort(edges);
        const auto repeated = std::ranges::unique(edges, [](float a, float b) { return b - a <= snap; });
        edges.erase(repeated.begin(), repeated.end());
    };
    distinct(xs);
    distinct(ys);
    if (xs.size() * ys.size() > mostPieces) return std::nullopt;
    // Between neighbouring edges lie pieces that are either wholly inside a tile or wholly outside every one.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vec2 middle((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            if (std::ranges::none_of(tiles, [&](const Box& tile) { return tile.Contains(middle); }))
                return std::nullopt;
        }
    }
    return whole;
}

/// The area of a polygon, either way round.
float AreaOf(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

/// The area of a triangle within the box from the origin to `size`.
float AreaWithin(Vec2 size, std::span<const DeviceVertex, 3> triangle) {
    // Each side of the box that cuts a convex polygon adds at most one corner to it.
    using Polygon = std::array<Vec2, 7>;
    Polygon polygon{triangle[0].position, triangle[1].position, triangle[2].position};
    std::size_t count = 3;
    const auto inside = [&](Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; };
    if (std::all_of(polygon.begin(), polygon.begin() + 3, inside)) return AreaOf(std::span(polygon).first(3));

    // Cut by each side of the box in turn; a depth is how far a point lies on the inner side.
    for (int side = 0; side < 4; ++side) {
        const auto depth = [&](Vec2 p) {
            const float axis = side % 2 == 0 ? p.x : p.y;
            return side < 2 ? axis : (side % 2 == 0 ? size.x : size.y) - axis;
        };
        Polygon kept;
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % count];
            if (depth(a) >= 0) kept[keptCount++] = a;
            if ((depth(a) < 0) != (depth(b) < 0)) kept[keptCount++] = Lerp(a, b, depth(a) / (depth(a) - depth(b)));
        }
        polygon = kept;
        count = keptCount;
    }
    return AreaOf(std::span(polygon).first(count));
}

}  // namespace

void Painter::Paint(const DrawList& list) {
    DevelopCaptures(list);
    textures.BeginFrame();
    batches = 0;
    screens = 0;
    device.Clear(ToPixel(list.background.WithAlpha(1)));
    const Affine toScreen = ViewToScreen(list.view, device.Size());
    // Every texture first, so that none is written while the frame is being drawn.
    places.clear();
    for (std::size_t run = 0; run < list.geometry.runs.size(); ++run) {
        const Picture& picture = list.geometry.runs[run].picture;
        const std::span<const Vertex> vertices = list.geometry.VerticesOf(run);
        places.push_back(picture && !vertices.empty()
                             ? textures.Find(*picture.Data(), HalvingsFor(picture, vertices, toScreen))
                             : TextureCache::Place{});
    }
    const std::optional<Cover> cover = FindCover(list, toScreen);
    std::size_t submitAt = firstSubmitted;
    for (std::size_t run = 0; run < list.geometry.runs.size(); ++run) {
        const Box* coveredLater = cover && run < cover->firstRun ? &cover->box : nullptr;
        PaintRun(places[run], list.geometry.VerticesOf(run), toScreen, coveredLater);
        if (batch.size() >= submitAt) {
            Flush();
            device.Submit();
            submitAt = submittedTogether;
        }
    }
    Flush();
}

std::optional<Painter::Cover> Painter::FindCover(const DrawList& list, const Affine& toScreen) {
    // The solid rectangles that each picture paints, from the run in which it first does.
    struct Tiles {
        const PictureData* picture;
        std::size_t firstRun;
        std::vector<Box> boxes;
    };
    std::vector<Tiles> candidates;
    for (std::size_t run = 1; run < list.geometry.runs.size(); ++run) {  // the first run has nothing under it
        const std::span<const Vertex> vertices = list.geometry.VerticesOf(run);
        if (!places[run].solid || vertices.empty() || vertices.size() % 6 != 0) continue;
        const PictureData* picture = list.geometry.runs[run].picture.Data().get();
        auto tiles = std::ranges::find(candidates, picture, &Tiles::picture);
        if (tiles == candidates.end()) tiles = candidates.insert(candidates.end(), {picture, run, {}});
        for (std::size_t i = 0; i < vertices.size(); i += 6) {
            if (vertices[i].color.a < 1) continue;
            if (const std::optional<Upright> tile = UprightRectangle(vertices.subspan(i, 6), toScreen))
                tiles->boxes.push_back(tile->box);
        }
    }

    const float screenArea = static_cast<float>(device.Size().width) * static_cast<float>(device.Size().height);
    std::optional<Cover> best;
    for (const Tiles& tiles : candidates) {
        // A board of a hundred cells is worth the check; one of thousands would cost more to check than it saves.
        constexpr std::size_t mostTiles = 256;
        if (tiles.boxes.size() > mostTiles) continue;
        const std::optional<Box> box = TiledBox(tiles.boxes);
        const float area = box ? box->Size().x * box->Size().y : 0;
        if (area >= screenArea * smallestCover && (!best || area > best->box.Size().x * best->box.Size().y))
            best = Cover{*box, tiles.firstRun};
    }
    return best;
}

void Painter::DevelopCaptures(const DrawList& list) {
    for (const Geometry::Run& run : list.geometry.runs) {
        const PictureData* picture = run.picture.Data().get();
        if (!picture || !picture->exposure) continue;
        Paint(*picture->exposure);
        picture->render = [bitmap = picture->develop(device.Read())] { return bitmap; };
        picture->exposure.reset();
    }
}

void Painter::PaintRun(const TextureCache::Place& place, std::span<const Vertex> vertices, const Affine& toScreen,
                       const Box* coveredLater) {
    if (vertices.empty()) return;
    const bool opaque = place.opaque && std::ranges::all_of(vertices, [](auto& vertex) { return vertex.color.a >= 1; });
    if (place.texture != batchTexture || opaque != batchOpaque) Flush();
    batchTexture = place.texture;
    batchOpaque = opaque;

    for (std::size_t i = 0; i + 2 < vertices.size();) {
        if (i + 6 <= vertices.size()) {
            const std::span<const Vertex> quad = vertices.subspan(i, 6);
            if ((coveredLater && AddUncovered(place, quad, toScreen, *coveredLater)) ||
                AddTrimmed(place, quad, toScreen)) {
                i += 6;
                continue;
            }
        }
        for (const Vertex& vertex : vertices.subspan(i, 3)) {
            Add(place, toScreen.Point(vertex.position), ToPixel(vertex.color), vertex.uv);
        }
        i += 3;
    }
}

void Painter::Add(const TextureCache::Place& place, Vec2 position, Pixel color, Vec2 uv) {
    const Vec2 fromTopLeft(Clamp01(uv.x), Clamp01(1 - uv.y));
    batch.push_back({position, color, place.uv.min + place.uv.Size() * fromTopLeft});
}

bool Painter::AddUncovered(const TextureCache::Place& place, std::span<const Vertex> quad, const Affine& toScreen,
                           const Box& coveredLater) {
    const std::optional<Upright> rectangle = UprightRectangle(quad, toScreen);
    if (!rectangle) return false;
    const Box& r = rectangle->box;
    const Box c = Intersection(r, coveredLater);
    if (c.Size().x <= 0 || c.Size().y <= 0) return false;

    const Pixel color = ToPixel(quad[0].color);
    const std::array<Box, 4> bands{Box{r.min, {r.max.x, c.min.y}}, Box{{r.min.x, c.max.y}, r.max},
                                   Box{{r.min.x, c.min.y}, {c.min.x, c.max.y}},
                                   Box{{c.max.x, c.min.y}, {r.max.x, c.max.y}}};
    for (const Box& band : bands) {
        if (band.Size().x <= 0 || band.Size().y <= 0) continue;
        const std::array<Vec2, 6> corners{band.min, {band.max.x, band.min.y}, band.max, band.min,
                                          band.max, {band.min.x, band.max.y}};
        for (const Vec2 corner : corners) Add(place, corner, color, rectangle->screenToUv.Point(corner));
    }
    return true;
}

bool Painter::AddTrimmed(const TextureCache::Place& place, std::span<const Vertex> quad, const Affine& toScreen) {
    if (place.shape == nullptr || place.shape->triangles.empty()) return false;
    const std::optional<Affine> uvToScreen = LargeWholePicture(quad, toScreen);
    if (!uvToScreen) return false;
    const Pixel color = ToPixel(quad[0].color);
    for (const Vec2 uv : place.shape->triangles) Add(place, uvToScreen->Point(uv), color, uv);
    return true;
}

void Painter::Flush() {
    if (batch.empty()) return;
    device.Draw(batchTexture, batch, batchOpaque);
    const Vec2 size(device.Size().width, device.Size().height);
    double covered = 0;
    for (std::size_t i = 0; i + 2 < batch.size(); i += 3)
        covered += AreaWithin(size, std::span(batch).subspan(i).first<3>());
    screens += covered / (size.x * size.y);
    batch.clear();
    ++batches;
}
