/*
 * Sets a text in lines and turns it into textured boxes. Set reads the marks, measures them and
 * calls Fit, which breaks them into rows and picks one scale for the whole text; Build then places
 * the rows in a box. Marks, rows and extent stay in lengths before shrinking, and the scale is
 * applied only when they are read out or drawn.
 */
#include "engine/draw/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/draw/geometry.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text/markup.h"

namespace {

// In ems. A line leaves as much room above its capitals as below them, so that they sit in the middle of a button.
constexpr float capitalHeight = 0.73f;
constexpr float lineMargin = 0.21f;
constexpr float inlinePictureHeight = 1.05f;

/// Outlined letters stand further apart by this share of the outline, or they would clot.
constexpr float outlineTracking = 0.25f;

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.95f;
constexpr float smallestWrappedScale = 0.3f;

// Infinity lets the comparisons and divisions that follow work without a special case for a side
// that has no limit.
float Limit(float room) {
    return room > 0 ? room : unlimited;
}

Vec2 PictureSize(const TextLayout::Mark& mark) {
    return mark.picture.Size() * (mark.size * inlinePictureHeight / mark.picture.Size().y);
}

void MeasureMarks(std::vector<TextLayout::Mark>& marks, const TextStyle& style) {
    GlyphCache& glyphs = Renderer::Current().Glyphs();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        TextLayout::Mark& mark = marks[i];
        if (mark.picture) {
            mark.advance = PictureSize(mark).x;
        } else if (mark.letter != U'\n') {
            // A picture's letter is 0, so a letter before a picture, a newline or the end is
            // measured without a follower and gets no tracking.
            const char32_t next = i + 1 < marks.size() && marks[i + 1].letter != U'\n' ? marks[i + 1].letter : 0;
            const float tracking = (next != 0u) ? style.outline * outlineTracking : 0;
            mark.advance = (glyphs.Advance(style.font, mark.letter, next) + tracking) * mark.size;
        }
    }
}

}  // namespace

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newRoom) {
    if (newText == text && newStyle == style && newRoom == room) return;
    text = newText;
    style = newStyle;
    room = newRoom;
    marks = ReadMarks(text, style);
    MeasureMarks(marks, style);
    Fit();
}

// Tries full size first, then shrinks in steps while wrapped text cuts a word or is too high. Each
// step breaks the lines anew, as smaller letters let more fit on a line.
void TextLayout::Fit() {
    const Vec2 limit(Limit(room.x), Limit(room.y));
    scale = 1;
    bool wordsWhole = BreakLines(style.wrap ? limit.x : unlimited);
    if (style.shrink && !lines.empty()) {
        // The scale falls to 0.3 or just below after at most 24 steps of 0.95, which bounds the
        // loop.
        while (style.wrap && (!wordsWhole || Size().y > limit.y) && scale > smallestWrappedScale) {
            scale *= shrinkStep;
            // Rows are measured before shrinking, so the room grows instead: at scale 0.5 a box 10
            // wide takes rows of 20.
            wordsWhole = BreakLines(limit.x / scale);
        }
    }
    if (style.wrap && wordsWhole) Balance(limit.x / scale);
    if (!style.shrink || lines.empty()) return;
    // The last word on fitting, also for text that does not wrap. It can go below the limit of the
    // loop above, and having the current scale in the min keeps it from growing.
    scale = std::min({scale, limit.x / extent.x, limit.y / extent.y});
}

bool TextLayout::EndsWithLoneWord() const {
    if (lines.size() < 2) return false;
    const Row& last = lines.back();
    const Row& before = lines[lines.size() - 2];
    // A paragraph of its own may be one word; a wrapped one should not leave one behind.
    if (before.end < marks.size() && marks[before.end].letter == U'\n') return false;
    for (std::size_t i = last.first; i < last.end; ++i)
        if (marks[i].letter == U' ') return false;
    return last.end > last.first;
}

// Searches by halving between half the width and all of it. An unlimited width does not get past
// the first check, because its rows break only at newlines.
void TextLayout::Balance(float width) {
    if (!EndsWithLoneWord()) return;
    // The narrowest width that keeps as many lines evens them out, and brings a word down to the lone one.
    const std::size_t count = lines.size();
    float wide = width;
    float narrow = width * 0.5f;
    for (int step = 0; step < 12; ++step) {
        const float middle = 0.5f * (wide + narrow);
        // `wide` stays a width known to keep the line count without cutting a word; `narrow` moves
        // up whenever a try fails.
        if (BreakLines(middle) && lines.size() == count)
            wide = middle;
        else
            narrow = middle;
    }
    // The last try may have failed and left its rows behind, so the best width is set again. If a
    // lone word remains even then, the full width is restored.
    BreakLines(wide);
    if (lines.size() != count || EndsWithLoneWord()) BreakLines(width);
}

/// Answers whether it managed without cutting a word in two.
bool TextLayout::BreakLines(float width) {
    lines.clear();
    extent = Vec2(0);
    if (marks.empty()) return true;

    // A box that was measured from this very text must hold it, whatever the rounding.
    width *= 1.0001f;
    bool wordsWhole = true;
    std::size_t first = 0;
    std::size_t lastSpace = 0;
    float pen = 0;
    for (std::size_t i = 0; i < marks.size();) {
        const Mark& mark = marks[i];
        if (mark.letter == U' ') lastSpace = i;
        // A space may hang over the edge. The check against `first` gives each row at least one
        // mark, or a mark wider than the room would loop forever.
        const bool overflows = mark.letter != U' ' && i > first && pen + mark.advance > width;
        if (mark.letter != U'\n' && !overflows) {
            pen += mark.advance;
            ++i;
            continue;
        }
        // No space since the row began means that the word itself must be cut. `lastSpace` may
        // still point into an earlier row, which this comparison covers too.
        const bool cutsWord = mark.letter != U'\n' && lastSpace <= first;
        const std::size_t end = mark.letter == U'\n' || cutsWord ? i : lastSpace;
        AddRow(first, end);
        wordsWhole = wordsWhole && !cutsWord;
        // The space or newline at the break is dropped, while a cut word loses nothing. With "ab
        // cd", advances of 1 and a width of 4, the d overflows, the row ends at 2 and reading
        // resumes at 3.
        first = i = cutsWord ? end : end + 1;
        pen = 0;
    }
    AddRow(first, marks.size());
    return wordsWhole;
}

void TextLayout::AddRow(std::size_t first, std::size_t end) {
    Row row{first, end};
    // An empty row takes the style's font size, so that a blank line keeps its height.
    float size = first == end ? style.fontSize : 0;
    for (std::size_t i = first; i < end; ++i) {
        marks[i].x = row.width;
        row.width += marks[i].advance;
        size = std::max(size, marks[i].size);
    }
    const float height = size * (capitalHeight + 2 * lineMargin);
    // Line spacing leaves the first row alone and stretches only those after it.
    extent.y += lines.empty() ? height : height * style.lineSpacing;
    extent.x = std::max(extent.x, row.width);
    row.baseline = extent.y - size * lineMargin;
    lines.push_back(row);
}

Vec2 TextLayout::RowStart(const Row& row, const Box& box) const {
    // Each alignment's three values leave none, half or all of the spare room before the text.
    const Vec2 before = Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) * 0.5f;
    // A box of zero size makes the spare room negative: a centred row 4 wide has -4 and starts at
    // -2, with its middle on the point.
    const Vec2 spare = box.Size() - Vec2(row.width, extent.y) * scale;
    return {box.min.x + spare.x * before.x, box.max.y - spare.y * before.y - row.baseline * scale};
}

void TextLayout::Build(Geometry& geometry, const Box& box, Color color) const {
    if (color.a <= 0) return;
    // Each layer runs through the whole text before the next, so a letter's outline does not cover
    // its neighbour's fill.
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill}) {
        if ((layer == Layer::Shadow && style.shadow == Vec2(0)) || (layer == Layer::Outline && style.outline <= 0)) {
            continue;
        }
        for (const Row& row : lines) {
            const Vec2 start = RowStart(row, box);
            for (std::size_t i = row.first; i < row.end; ++i) {
                BuildMark(geometry, marks[i], start + Vec2(marks[i].x * scale, 0), layer, color);
            }
        }
    }
}

void TextLayout::BuildMark(Geometry& geometry, const Mark& mark, Vec2 pen, Layer layer, Color color) const {
    const float em = mark.size * scale;
    // White with the text's opacity: multiplying by it fades a colour without tinting it.
    const Color fade = Color{}.WithAlpha(color.a);
    if (mark.picture) {
        if (layer != Layer::Fill) return;
        const Vec2 size = PictureSize(mark) * scale;
        geometry.Use(mark.picture);
        // Centres the picture on half the height of the capitals, level with the letters around
        // it.
        geometry.AddBox(Box::Around(pen + Vec2(size.x, capitalHeight * em) * 0.5f, size), fade);
        return;
    }

    // The shadow uses the outlined glyph too, so it is as broad as the letter with its outline.
    const float outline = layer == Layer::Fill ? 0 : style.outline;
    const auto& glyph =
        Renderer::Current().Glyphs().Find(style.font, mark.letter, em * geometry.pixelsPerUnit, outline);
    if (!glyph.picture) return;
    if (layer == Layer::Shadow) {
        pen += style.shadow * em;
        color = style.shadowColor * fade;
    } else if (layer == Layer::Outline) {
        color = style.outlineColor * fade;
    } else if (mark.colored) {
        // A colour from the markup replaces the text's tint and keeps only its opacity.
        color = mark.color * fade;
    }
    geometry.Use(glyph.picture);
    geometry.AddBox({pen + glyph.box.min * em, pen + glyph.box.max * em}, color);
}
