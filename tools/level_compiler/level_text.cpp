/*
 * Compiles the text of a level into the design that the game loads. Compile has ReadDraft parse
 * the text, with the templates telling what each name is, and hands the draft to a callback that
 * builds the result. ToDesign turns names into template references and spreads the entries of a
 * cell over slots, big objects and extensions. The catalogue path checks the draft more strictly
 * first and adds the picture of the goal.
 */
#include "level_compiler/level_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/level/xml_reading.h"
#include "engine/data/templates.h"
#include "level_compiler/legend.h"
#include "level_compiler/steps.h"
#include "rules/complete_bonus.h"
#include "rules/goals/level_goal.h"
#include "rules/level_rule.h"

namespace LevelText {
namespace {

template <class T>
Ref<T> TemplateOf(const std::string& name) {
    return Templates::Get(name).GetComponent<T>();
}

// The first component found decides, so the order of the tests settles the role of a template that
// has several. Without a template, or with none of these components, the name has no role.
std::optional<Role> RoleOf(const std::string& name) {
    if (!Templates::Exists(name)) return std::nullopt;
    if (TemplateOf<IChip>(name)) return Role::Chip;
    if (TemplateOf<IBlock>(name)) return Role::Block;
    if (TemplateOf<ISlotModifier>(name)) return Role::Modifier;
    if (TemplateOf<ILevelExtension>(name)) return Role::Extension;
    if (TemplateOf<ILevelGoal>(name)) return Role::Goal;
    if (TemplateOf<LevelRule>(name)) return Role::Rule;
    if (TemplateOf<CompleteBonus>(name)) return Role::Bonus;
    return std::nullopt;
}

std::optional<Kind> KindOfTemplate(const std::string& name) {
    const std::optional<Role> role = RoleOf(name);
    if (!role) return std::nullopt;
    Kind kind{.role = *role};
    if (const auto layered = TemplateOf<ILayered>(name)) kind.layers = layered->GetLayerCount();
    if (const auto block = TemplateOf<IBlock>(name)) kind.isSolid = !block->CanItContainChip();
    if (const auto big = TemplateOf<IBigObject>(name)) kind.shape = big->Shape();
    if (TemplateOf<IDeepLevelGoal>(name)) kind.leadsWindow = true;
    return kind;
}

// An entry whose template lacks ILevelRuleExclusive passes under any rule. The mistake carries the
// line of the entry, not that of the rule.
void RequireRuleFor(const Entry& entry, const Draft& draft) {
    const auto exclusive = TemplateOf<ILevelRuleExclusive>(entry.name);
    if (exclusive && !exclusive->IsCompatibleWith(TemplateOf<LevelRule>(draft.rule.name)))
        throw Mistake(entry.line, fmt::format("{} does not work under {}", entry.name, draft.rule.name));
}

SlotContent ToContent(const Entry& entry, const Draft& draft) {
    RequireRuleFor(entry, draft);
    const Role role = entry.kind.role;
    using Type = SlotContent::Type;
    SlotContent content(entry.name, role == Role::Chip    ? Type::Chip
                                    : role == Role::Block ? Type::Block
                                                          : Type::Modifier);
    content.parameters = entry.parameters;

    // The session maps the colours of chips and one-cell blockers through the palette; all else shows them as written.
    const auto place = std::ranges::find(draft.palette, entry["color"].ItemColor);
    // With the palette blue, red, a red chip is stored as colour 1, its place in the palette, and
    // not as colour 0, which is red's own number. A colour outside the palette stays as written.
    if (role != Role::Modifier && entry.kind.shape.empty() && place != draft.palette.end())
        content["color"].ItemColor = static_cast<ItemColor>(place - draft.palette.begin());

    for (const Entry& drop : entry.drops) {
        const pugi::xml_document document;
        ToContent(drop, draft).Serialize(document.root(), "case");
        // A drop becomes a whole content in XML, nested drops included. The number follows the
        // count of parameters: with one already there, the first drop is case2.
        content[fmt::format("case{}", content.parameters.size() + 1)].Text = Xml::ToText(document.document_element());
    }
    return content;
}

// Finds the extension's record in the design or adds it, so that cells and settings naming the
// same extension fill one record. Callers use the reference at once, as a later call may add to
// the list.
LevelExtensionInfo& ExtensionOf(LevelDesign& design, const std::string& name) {
    const auto extension = TemplateOf<ILevelExtension>(name);
    for (LevelExtensionInfo& info : design.extensions)
        if (info.template_ == extension) return info;
    return design.extensions.emplace_back(extension);
}

void WriteCell(const Cell& cell, const Draft& draft, LevelDesign& design) {
    // Even a cell without entries gets its slot. The reference stays good through the loop, which
    // adds to other lists but not to the slots.
    SlotSettings& slot = design.slots.emplace_back(cell.position);
    for (const Entry& entry : cell.entries) {
        if (entry.kind.role == Role::Extension)
            ExtensionOf(design, entry.name).slotParameters.emplace_back(cell.position).parameters = entry.parameters;
        else if (!entry.kind.shape.empty())
            design.bigObjects.emplace_back(cell.position).content = ToContent(entry, draft);
        else
            slot.content.push_back(ToContent(entry, draft));
    }
}

int NumberInName(const std::string& fileName) {
    const std::string stem = std::filesystem::path(fileName).stem().string();
    return ToNumber(stem) ? ReadInt(stem, "the level's number", 1, 9999, 1) : 1;
}

LevelDesign ToDesign(const Draft& draft, const std::string& fileName) {
    LevelDesign design;
    design.number = NumberInName(fileName);
    design.type = TemplateOf<LevelRule>(draft.rule.name);
    if (draft.bonus) {
        RequireRuleFor(*draft.bonus, draft);
        design.bonus = TemplateOf<CompleteBonus>(draft.bonus->name);
    }
    design.chipPhysic = draft.falling;
    design.movesCount = draft.moves;
    design.firstStarScore = draft.stars[0];
    design.secondStarScore = draft.stars[1];
    design.thirdStarScore = draft.stars[2];
    design.parameters = draft.parameters;

    design.deep = draft.IsDeep();
    design.deepHeight = draft.size.y;
    // In a deep level the field is only as high as the window, while deepHeight keeps all rows: a
    // grid of 9 by 20 with a window of 8 has the field 9 by 8 and the deep height 20.
    design.fieldSize = {draft.size.x, draft.IsDeep() ? draft.window : draft.size.y};

    design.colorCount = static_cast<int>(draft.palette.size());
    design.randomizeColors = draft.isShuffled;
    if (!draft.isShuffled) design.mask = draft.palette;

    for (const Entry& goal : draft.goals)
        design.goals.emplace_back(TemplateOf<ILevelGoal>(goal.name)).parameters = goal.parameters;
    for (const Cell& cell : draft.cells) WriteCell(cell, draft, design);
    for (const Entry& extension : draft.extensions)
        ExtensionOf(design, extension.name).levelParameters = extension.parameters;
    return design;
}

// A picture named by the text wins, and must exist. Otherwise the first goal decides, and for the
// colour goal the first colour of the palette: blue, red gives "gems/blue". Both lists must have
// an element by then.
std::string MiniGoal(const Draft& draft) {
    if (!draft.icon.empty()) {
        if (!Picture::Exists(draft.icon)) throw Mistake(draft.LineOf("icon"), "there is no picture " + draft.icon);
        return draft.icon;
    }
    const std::string& goal = draft.goals.front().name;
    if (goal == Names::colorGoal) return fmt::format("gems/{}", NameOf(draft.palette.front()));
    return TemplateOf<ILevelGoal>(goal)->miniIconSprite.Name();
}

/// Reads the text and hands it to `finish`; a mistake of either gets the file's name.
template <class Finish>
auto Compile(std::string_view text, const std::string& fileName, Finish finish) {
    try {
        // The draft is a temporary that ends with this statement, so the result must not refer to
        // it. Exceptions other than Mistake pass through unchanged.
        return finish(ReadDraft(text, KindOfTemplate));
    } catch (const Mistake& mistake) {
        throw LevelTextError(fmt::format("{}:{}: {}", fileName, mistake.line, mistake.what()));
    }
}

}  // namespace
}  // namespace LevelText

using namespace LevelText;

LevelDesign ParseLevelText(std::string_view text, const std::string& fileName) {
    return Compile(text, fileName, [&](const Draft& draft) { return ToDesign(draft, fileName); });
}

CatalogueLevel ParseCatalogueLevel(std::string_view text, const std::string& fileName) {
    return Compile(text, fileName, [&](const Draft& draft) {
        // Has to come before MiniGoal, which takes the first goal without looking whether there is
        // one.
        CheckForPlayers(draft);
        return CatalogueLevel{ToDesign(draft, fileName), MiniGoal(draft)};
    });
}

std::string LevelTextSymbol(const SlotContent& content) {
    // Built on the first call and kept. It has no lines of a level's own, so the answer uses the
    // default symbols.
    static const Legend legend;
    return legend.WordFor(content);
}
