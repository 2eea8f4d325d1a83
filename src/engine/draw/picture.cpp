/*
 * Makes picture handles from shipped names, image bytes, bitmaps and the scene itself. Each handle
 * shares a `PictureData` whose `render` yields the pixels when it is called, so looking up a
 * shipped picture costs only its line in the index. Adjusting wraps one `render` in another and
 * caches the result, while a capture records triangles that are painted later.
 */
#include "engine/draw/picture.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/data/parse.h"
#include "engine/draw/camera.h"
#include "engine/draw/device/imaging.h"
#include "engine/draw/render/draw_list.h"
#include "engine/draw/render/picture_data.h"
#include "engine/platform.h"

namespace {

// Never fails: a file that cannot be read or decoded is logged and becomes a single pixel, so a
// frame that needs it still gets a bitmap.
Bitmap LoadPixels(const std::string& name) {
    const Platform& platform = Platform::Current();
    const std::string path = "pictures/" + name + ".png";
    if (auto bitmap = platform.imaging->Decode(platform.files->Read(path).value_or(""))) return std::move(*bitmap);
    Log::Error("{} is missing or damaged", path);
    return {1, 1};
}

/// The pictures shipped with the game, as the index that the build writes beside them describes them.
class Library {
public:
    Library() {
        std::istringstream index(Platform::Current().files->Read("pictures/index.txt").value_or(""));
        // The name ends at the first white space and the rest of the line is its facts. Of two
        // lines with one name, the later wins.
        for (std::string name, facts; index >> name && std::getline(index, facts);) entries[name].facts = facts;
    }

    Picture Find(std::string_view name) {
        const auto found = entries.find(name);
        if (found == entries.end()) return {};
        Entry& entry = found->second;
        // Made on the first request and kept, so later handles share one `PictureData`. They then
        // compare equal and share its id, on which the cache of adjusted pictures relies.
        if (!entry.picture) entry.picture = Describe(found->first, entry.facts);
        return entry.picture;
    }

private:
    struct Entry {
        std::string facts;
        Picture picture;
    };

    static Picture Describe(const std::string& name, const std::string& facts) {
        auto data = std::make_shared<PictureData>();
        data->name = name;
        data->render = [name] { return LoadPixels(name); };
        std::istringstream numbers(facts);
        Slice& border = data->border;
        numbers >> data->size.x >> data->size.y >> border.left >> border.top >> border.right >> border.bottom;
        // The pivot is optional and counted from the top, while `Pivot` counts from the bottom: in
        // a picture 100 high, 25 becomes (100 - 25) / 100 = 0.75.
        if (Vec2 pivot; numbers >> pivot.x >> pivot.y) data->pivot = Vec2(pivot.x, data->size.y - pivot.y) / data->size;
        return Picture(std::move(data));
    }

    std::map<std::string, Entry, std::less<>> entries;
};

PerRun<Library> library;
PerRun<std::map<std::tuple<std::uint64_t, float, float, float>, Picture>> adjustedPictures;

}  // namespace

std::uint64_t PictureData::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

Picture PictureData::From(Bitmap bitmap) {
    auto data = std::make_shared<PictureData>();
    // The size must be read before the next line moves the bitmap away.
    data->size = Vec2(bitmap.width, bitmap.height);
    data->render = [bitmap = std::move(bitmap)] { return bitmap; };
    return Picture(std::move(data));
}

Picture Picture::Named(std::string_view name) {
    if (Picture picture = library->Find(name)) return picture;
    throw std::invalid_argument(fmt::format("there is no picture \"{}\"", name));
}

bool Picture::Exists(std::string_view name) {
    return static_cast<bool>(library->Find(name));
}

Picture Picture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Platform::Current().imaging->Decode(bytes);
    return bitmap ? PictureData::From(std::move(*bitmap)) : Picture();
}

Picture Picture::CaptureBlurred(float grey) {
    auto exposure = std::make_shared<DrawList>();
    exposure->Record();
    auto capture = std::make_shared<PictureData>();
    capture->size = Screen::Size() / 4.0f;
    capture->exposure = std::move(exposure);
    // Waits for `Painter::DevelopCaptures`, which paints the exposure and hands over the screen it
    // reads back. Two halvings match the size given above: 1920 pixels become 480.
    capture->develop = [grey](const Bitmap& screen) { return screen.Halved().Halved().Blurred().Greyed(grey); };
    return Picture(std::move(capture));
}

Picture Picture::Adjusted(float hue, float saturation, float value) const {
    if (!data || data->develop || (hue == 0 && saturation == 1 && value == 1)) return *this;
    Picture& adjusted = (*adjustedPictures)[{data->id, hue, saturation, value}];
    if (!adjusted) {
        auto copy = std::make_shared<PictureData>(*data);
        // With the original's id, adjusting this copy again would find entries that belong to the
        // original.
        copy->id = PictureData::NextId();
        copy->render = [=, render = data->render] { return render().Adjusted(hue, saturation, value); };
        adjusted = Picture(std::move(copy));
    }
    return adjusted;
}

const std::string& Picture::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Picture::Size() const {
    return data ? data->size : Vec2(0);
}

Vec2 Picture::Pivot() const {
    return data ? data->pivot : Vec2(0.5f);
}

Slice Picture::Border() const {
    return data ? data->border : Slice{};
}

Picture FieldCodec<Picture>::Parse(std::string_view text) {
    text = Trimmed(text);
    return text.empty() ? Picture() : Picture::Named(text);
}
