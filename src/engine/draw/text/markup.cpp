/*
 * Turns a text into marks in one pass from front to back. At each place the reader first tries a
 * tag and, if none can be applied, takes one letter. Size and colour tags push to and pop from two
 * stacks, and each new mark is stamped with what is on top of them at that moment.
 */
#include "engine/draw/text/markup.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

namespace {

constexpr char32_t unreadableLetter = U'?';
constexpr char32_t lastLetter = 0x10ffff;

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", {1, 1, 1}},        {"black", {0, 0, 0}},          {"grey", {0.5f, 0.5f, 0.5f}},
    {"red", {1, 0.2f, 0.2f}},    {"green", {0.3f, 0.8f, 0.2f}}, {"blue", {0.2f, 0.5f, 1}},
    {"yellow", {1, 0.9f, 0.1f}}, {"orange", {1, 0.55f, 0}},     {"purple", {0.7f, 0.25f, 0.95f}},
};

// Needs a text that is not empty and always removes at least one byte, so the caller's loop ends.
// The leading one bits of the first byte give the length: 0xC3 0xA9 has two, so 0xC3 keeps its low
// 5 bits, 3, and 3 << 6 | 0x29 gives 0xE9.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a letter.
    if (length == 1 || length > 4) return unreadableLetter;

    char32_t letter = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // letter.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return unreadableLetter;
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return letter <= lastLetter ? letter : unreadableLetter;
}

template <class Number, class... Base>
std::optional<Number> ReadNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text must be a number: "12px" stops at the p and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, color] : namedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const std::optional digits = ReadNumber<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get full opacity appended, so "#ffcc00" becomes 0xffcc00ff and both forms split
    // into channels alike.
    const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xff : *digits;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Pushes only a value that could be read. A false answer leaves the stack as it was, and the tag
// is then shown as text.
template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

class MarkReader {
public:
    explicit MarkReader(const TextStyle& style) : style(style) {}

    std::vector<TextLayout::Mark> Read(std::string_view text) {
        while (!text.empty()) {
            if (style.markup && TakeTag(text)) continue;
            const char32_t letter = TakeLetter(text);
            // A tab becomes a space. It is below the space itself, so the next line drops it, as
            // it does other control characters except the newline.
            if (letter == U'\t') Add(U' ', {});
            if (letter >= U' ' || letter == U'\n') Add(letter, {});
        }
        return std::move(marks);
    }

private:
    // Shortens the text only once the tag has been applied. After a false answer the bracket is
    // still there and is taken as an ordinary letter.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // The name is all that stands before the first equals sign, so it can hold a space, as
        // "sprite name" does.
        if (!Apply(tag.substr(0, equals), value)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "size") return Open(sizes, ReadSize(value));
        if (name == "/size") return Close(sizes);
        if (name == "color") return Open(colors, ReadColor(value));
        if (name == "/color") return Close(colors);
        const Picture picture = name == "sprite"        ? GlyphAt(value)
                                : name == "sprite name" ? GlyphNamed(value)
                                                        : Picture();
        if (picture) Add(0, picture);
        return static_cast<bool>(picture);
    }

    std::optional<float> ReadSize(std::string_view value) const {
        const bool relative = value.ends_with('%');
        const std::optional size = ReadNumber<float>(value.substr(0, value.size() - (relative ? 1 : 0)));
        // This refuses zero, infinity and NaN as well as negative sizes, so later divisions by a
        // mark's height or the text's extent do not meet them from here.
        if (!size || !std::isnormal(*size) || *size < 0) return std::nullopt;
        // A percentage is of the style's font size, not of the enclosing tag's: at 64, 50% inside
        // another 50% is still 32.
        return relative ? *size / 100 * style.fontSize : *size;
    }

    Picture GlyphAt(std::string_view value) const {
        const std::optional index = ReadNumber<std::size_t>(value);
        return index && *index < style.glyphs.size() ? style.glyphs[*index] : Picture();
    }

    Picture GlyphNamed(std::string_view name) const {
        for (const Picture& glyph : style.glyphs) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is
            // compared.
            if (std::string_view(glyph.Name()).substr(glyph.Name().rfind('/') + 1) == name) return glyph;
        }
        return Picture::Exists(name) ? Picture::Named(name) : Picture();
    }

    void Add(char32_t letter, const Picture& picture) {
        marks.push_back({.letter = letter,
                         .picture = picture,
                         .size = sizes.empty() ? style.fontSize : sizes.back(),
                         .colored = !colors.empty(),
                         .color = colors.empty() ? Color{} : colors.back()});
    }

    // Held by reference, so the style must outlive the reader.
    const TextStyle& style;
    std::vector<TextLayout::Mark> marks;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

std::vector<TextLayout::Mark> ReadMarks(std::string_view text, const TextStyle& style) {
    return MarkReader(style).Read(text);
}
