#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/text/text_style.h"

class Geometry;

/// A UTF-8 text set in lines. Keep one between frames: setting the same text again costs only a comparison.
class TextLayout {
public:
    /// A side of `room` that is zero or less sets no limit.
    void Set(std::string_view text, const TextStyle& style, Vec2 room);

    /// Of the lines as they are set, after any shrinking.
    Vec2 Size() const { return extent * scale; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    float FontSize() const { return style.fontSize * scale; }

    /// Adds the text, aligned in `box`. `color` tints the letters; its opacity also fades outline, shadow and pictures.
    void Build(Geometry& geometry, const Box& box, Color color) const;

    /// A letter or an inline picture. Lengths are those before shrinking.
    struct Mark {
        char32_t letter = 0;
        Picture picture;
        float size = 0;
        bool colored = false;
        Color color;
        float advance = 0;
        float x = 0;
    };

private:
    struct Row {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float baseline = 0;  // down from the top
    };
    enum class Layer { Shadow, Outline, Fill };

    bool BreakLines(float width);
    void AddRow(std::size_t first, std::size_t end);
    /// Whether the last line of wrapped text holds a single word.
    bool EndsWithLoneWord() const;
    /// Re-breaks wrapped text that leaves a word alone on its last line, so that its lines are about as long.
    void Balance(float width);
    void Fit();
    Vec2 RowStart(const Row& row, const Box& box) const;
    void BuildMark(Geometry& geometry, const Mark& mark, Vec2 pen, Layer layer, Color color) const;

    std::string text;
    TextStyle style;
    Vec2 room{0};
    std::vector<Mark> marks;
    std::vector<Row> lines;
    Vec2 extent{0};
    float scale = 1;
};
