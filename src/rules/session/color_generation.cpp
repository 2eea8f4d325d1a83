#include "rules/session/color_generation.h"

#include "board/contents/slot_content.h"
#include "core/content/content.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "rules/level_rule.h"

namespace {

using Colors = LevelRule::Colors;
using Pass = LevelRule::GenerationType;

constexpr std::string_view colorKey = "color";

/// The entry whose colour takes part in matches: the blocker's, unless its chip still matches beneath it.
SlotContent* Matched(SlotSettings& slot) {
    SlotContent* entry = slot.current();
    if ((entry != nullptr) && entry == slot.block() && (slot.chip() != nullptr) &&
        Content::GetTemplate<ISlotContent>(entry->name).Is<IDestroyByInsideChip>())
        return slot.chip();
    return entry;
}

/// Colours the design like a chessboard, so that the cells of one pass are never each other's straight neighbours.
class Painter {
public:
    Painter(LevelDesign& design, Colors palette, LevelRule& rule) : palette(std::move(palette)), rule(rule) {
        for (SlotSettings& slot : design.slots)
            if (SlotContent* entry = Matched(slot))
                colors[slot.position] = IsOfEveryColor(*entry) ? &universal : &(*entry)[colorKey].ItemColor;
    }

    void Paint() {
        OrderedMap<int2, std::optional<Colors>> candidates;
        for (const auto& [cell, color] : colors)
            if (ItemColorUtils::IsUnknown(*color)) candidates[cell] = Ask(palette, cell, Pass::AllUnkonwn);

        for (const auto& [cell, list] : candidates)
            if (IsOdd(cell)) Choose(cell, list);
        for (const auto& [cell, list] : candidates)
            if (!IsOdd(cell)) Choose(cell, list);
        for (const auto& [cell, list] : candidates)
            if (IsOdd(cell)) Choose(cell, Ask(palette, cell, Pass::EvenFinal));
        // Two cells of one pass are joined by a gem of every colour between them: the second one gives way.
        for (const auto& [cell, list] : candidates)
            if (!IsOdd(cell) && BesidesEveryColor(cell)) Choose(cell, Ask(palette, cell, Pass::EvenFinal));
    }

private:
    static bool IsOdd(int2 cell) { return (cell.x + cell.y) % 2 != 0; }

    /// Such as a pearl, which keeps its colour: the cells around it are chosen to suit.
    static bool IsOfEveryColor(const SlotContent& entry) {
        return Utils::Contains(Content::GetTemplateList<ISlotContent>(), [&](const Ref<ISlotContent>& kind) {
            return kind->Owner().name == entry.name && kind->colored() &&
                   ItemColorUtils::IsUniversalColor(kind->colored()->color());
        });
    }

    bool BesidesEveryColor(int2 cell) const {
        return Utils::Contains(Utils::straightSides, [&](Side side) {
            const ItemColor* const* color = colors.find(cell + side);
            return color && ItemColorUtils::IsUniversalColor(**color);
        });
    }

    std::optional<Colors> Ask(const Colors& from, int2 cell, Pass pass) const {
        LevelRule::NearColors nears;
        for (const Side side : Utils::allSides) {
            const ItemColor* color = Utils::Get(colors, cell + side);
            // A gem of every colour joins this cell to the one beyond it, which is the neighbour that counts.
            if (color && ItemColorUtils::IsUniversalColor(*color)) color = Utils::Get(colors, cell + side + side);
            if (color && ItemColorUtils::IsPhysicalColor(*color)) nears[side] = *color;
        }
        return rule.ColorGeneration(from, nears, pass);
    }

    void Choose(int2 cell, const std::optional<Colors>& list) {
        if (!list) return;
        const Pass pass = IsOdd(cell) ? Pass::OddSlots : Pass::EvenSlots;
        const Colors chosen = list->empty() ? Colors{} : Ask(*list, cell, pass).value_or(Colors{});
        *colors.at(cell) = chosen.empty() ? Utils::GetRandom(palette) : chosen.front();
    }

    const Colors palette;
    LevelRule& rule;
    ItemColor universal = ItemColor::Universal;
    OrderedMap<int2, ItemColor*> colors;  ///< into the design's entries
};

}  // namespace

void GenerateColors(LevelDesign& design, const ColorMask& mask, LevelRule& rule) {
    const Colors palette = mask.keys();
    Painter(design, palette, rule).Paint();

    for (SlotSettings& slot : design.slots) {
        for (SlotContent& entry : slot.content) {
            if (!entry.HasParameter(colorKey)) continue;
            ItemColor& color = entry[colorKey].ItemColor;
            if (ItemColorUtils::IsUnknown(color)) color = Utils::GetRandom(palette);
            const bool masked = &entry == slot.chip() || &entry == slot.block();
            if (masked && ItemColorUtils::IsPhysicalColor(color)) color = Utils::Get(mask, color);
        }
    }
}
