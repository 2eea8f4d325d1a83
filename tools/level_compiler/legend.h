#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/level/slot_settings.h"
#include "level_compiler/draft.h"
#include "level_compiler/source.h"

namespace LevelText {

/// The text of `data/levels/legend.txt`, which the build compiles in.
extern const std::string_view defaultLegendText;

/// What the symbols of a grid stand for: the default legend, with a level's own lines over it.
class Legend {
public:
    explicit Legend(const std::vector<Line>& ownLines = {});

    /// A symbol with its optional colour letter and layer number, such as "Db7", that stands on the given line.
    Entry Read(std::string_view word, int line, const Draft& draft) const;

    /// The word that comes closest to a content; its template's name when no symbol stands for that.
    std::string WordFor(const SlotContent& content) const;

private:
    std::vector<Entry> ReadDrops(const std::string& list, int line, const Draft& draft) const;

    /// The level's own come first. The default ones have the line number 0.
    std::vector<Line> definitions;
};

}  // namespace LevelText
