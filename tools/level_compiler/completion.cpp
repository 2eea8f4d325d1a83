/*
 * Turns the text of a level into a finished draft: it reads the grids, settings and tutorial,
 * completes what they leave out, and hands the result to Check. The completing steps share nothing
 * but the Draft, so each sees what the earlier ones wrote into its cells, goals and palette. A
 * text that a step cannot make sense of ends in a Mistake with the line to blame.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "level_compiler/steps.h"

namespace LevelText {
namespace {

// Counts only while colorCount is 0, that is, when the text asks for no number of colours.
constexpr int defaultColorCount = 5;
/// A level without goals is won before its first move, so a text that names none asks for this many gems.
constexpr int endlessGoal = 9999;

void PlaceOnEdges(Draft& draft) {
    for (const Side side : draft.generatorEdges) {
        Entry generator = draft.Make(Names::generator, draft.LineOf("generators"));
        generator.parameters = draft.spawn;
        // A generator that is already there keeps its own parameters, which Add would overwrite
        // with those of spawn. The test also covers a corner cell that lies on two of the edges.
        for (Cell* cell : draft.Edge(side))
            if (!cell->Find(Names::generator) && !cell->Find(Names::extendedGenerator)) cell->Add(generator);
    }
    for (const Side side : draft.exitEdges)
        for (Cell* cell : draft.Edge(side)) cell->Add(draft.Make(Names::exit, draft.LineOf("exits")));
}

void LeaveRoomForBlockers(Draft& draft) {
    for (Cell& anchor : draft.cells) {
        for (const Entry& entry : anchor.entries) {
            if (!entry.kind.isSolid) continue;
            anchor.staysEmpty = true;
            // A shape may reach past the board or over a hole. At answers null there, and
            // BigObjectsLieOnTheBoard refuses the level later.
            for (const int2 offset : entry.kind.shape)
                if (Cell* covered = draft.At(anchor.position + offset)) covered->staysEmpty = true;
        }
    }
}

void FillWithGems(Draft& draft) {
    Entry gem = draft.Make(Names::gem, draft.cells.back().line);
    gem["color"].ItemColor = ItemColor::Unknown;
    for (Cell& cell : draft.cells)
        if (!cell.staysEmpty && !cell.Has(Role::Chip)) cell.Add(gem);
}

/// Under the gravity extension a cell that names no side would not fall at all.
void LetOtherCellsFall(Draft& draft) {
    const std::string gravity = "AntiGravitation";
    const std::vector<const Cell*> changed = draft.CellsWith(gravity);
    if (changed.empty()) return;
    Entry down = draft.Make(gravity, changed[0]->line);
    down["Bottom"].SetBool(true);
    for (Cell& cell : draft.cells)
        if (!cell.Find(gravity)) cell.Add(down);
}

/// Both cells beside a barrier must know of it: one of them draws it, and either may be the one that is hit.
void MirrorBarriers(Draft& draft) {
    const std::string barrier = "Barrier";
    const std::vector<const Cell*> fenced = draft.CellsWith(barrier);
    // The list is taken before any mirroring, so barriers added here are not mirrored back. Its
    // pointers stay good because only the entries of cells grow, not the list of cells. A barrier
    // on the right of (2, 3) gives (3, 3) one on its left, merged into any barrier that stands
    // there.
    for (const Cell* cell : fenced) {
        for (const Side side : Utils::straightSides) {
            const Entry& own = *cell->Find(barrier);
            Cell* neighbour = draft.At(cell->position + side);
            if (!neighbour || !own[FlagOf(side)].Bool()) continue;
            Entry mirrored = draft.Make(barrier, own.line);
            mirrored[FlagOf(Utils::MirrorSide(side))].SetBool(true);
            neighbour->Add(mirrored);
        }
    }
    if (!fenced.empty()) draft.extensions.push_back(draft.Make("BarrierExtension", fenced[0]->line));
}

/// A bend is named after its outer corner, which lies opposite the two sides that it joins.
Side BeltCorner(const Draft& draft, int2 position, Side direction) {
    // Looks to both sides of the belt for a neighbour that runs into it. A belt that runs along
    // (1, 0) and is fed from (0, -1) has its corner at (-1, 0) - (0, -1) = (-1, 1).
    for (const Side from : {Utils::RotateSide(direction, 2), Utils::RotateSide(direction, -2)}) {
        const Entry* feeder = draft.Find(position + from, Names::belt);
        if (!feeder || (*feeder)["exit"].Bool() ||
            (*feeder)["direction"].Int() != static_cast<int>(Utils::MirrorSide(from)))
            continue;
        return *std::ranges::find(Utils::slantedSides, int2::zero - direction - from, Utils::ToInt2);
    }
    // No belt feeds it from the side, so it is drawn straight.
    return Side::Null;
}

void BendBelts(Draft& draft) {
    for (Cell& cell : draft.cells) {
        Entry* belt = cell.Find(Names::belt);
        if (!belt || belt->HasParameter("corner")) continue;
        // Read as const because the other operator[] creates what it does not find, and
        // HasParameter would then report a direction that the text never gave.
        const auto direction = static_cast<Side>(std::as_const(*belt)["direction"].Int());
        // Only a straight direction is sure to give a slanted corner that the search in BeltCorner
        // finds. Any other gets Null here and is refused by Check.
        const Side corner = Utils::IsStraight(direction) ? BeltCorner(draft, cell.position, direction) : Side::Null;
        (*belt)["corner"].SetInt(static_cast<int>(corner));
    }
}

/// Turns a heart's steps, route="uurd", into the cells that it reads.
void TraceHeartRoutes(Draft& draft) {
    for (Cell& cell : draft.cells) {
        Entry* heart = cell.Find(Names::heart);
        if (!heart || !heart->HasParameter("route")) continue;
        // The exchange empties the parameters, so the heart keeps only the paths written below.
        // From (2, 1) the route "uur" gives the cells (2, 2), (2, 3) and (3, 3); the start itself
        // is not listed.
        const std::string route = std::exchange(heart->parameters, {})["route"].Text;
        std::string& path = (*heart)["paths"].Text;
        int2 position = cell.position;
        for (const char step : route) {
            const std::optional<Side> side = SideNamed({&step, 1});
            if (!side) throw Mistake(heart->line, "a heart's route is written with the letters u, d, l and r");
            // The walk may leave the board here; HeartsReachTheirHolders tests each cell of it.
            position = position + *side;
            path += (path.empty() ? "" : "|") + position.ToString();
        }
    }
}

void AddColor(std::vector<ItemColor>& colors, ItemColor color) {
    if (ItemColorUtils::IsPhysicalColor(color) && std::ranges::count(colors, color) == 0) colors.push_back(color);
}

void AddColorsOf(const std::vector<Entry>& entries, std::vector<ItemColor>& colors) {
    for (const Entry& entry : entries) {
        for (const LevelParameter& parameter : entry.parameters) AddColor(colors, parameter.ItemColor);
        // The drops of an extended generator bring their colours into play too, though no cell
        // shows them yet.
        AddColorsOf(entry.drops, colors);
    }
}

/// A colour goal can only ask for the first colours of the palette, so those that it names are put there.
std::vector<ItemColor> NumberGoalColors(Draft& draft) {
    const auto goal = std::ranges::find(draft.goals, Names::colorGoal, &Entry::name);
    if (goal == draft.goals.end()) return {};
    std::vector<ItemColor> colors;
    // Walks the old parameters while the goal gets new ones: r=20 b=15 becomes count_0=20,
    // count_1=15 and count=2, and red and blue are returned in that order.
    for (const LevelParameter& amount : std::exchange(goal->parameters, {})) {
        const std::optional<ItemColor> color = ColorNamed(amount.name);
        if (!color || amount.Int() < 1 || std::ranges::count(colors, *color) > 0)
            throw Mistake(goal->line, "a colour goal gives an amount for each colour, as in r=20 b=15");
        (*goal)[fmt::format("count_{}", colors.size())].SetInt(amount.Int());
        colors.push_back(*color);
    }
    if (colors.empty()) throw Mistake(goal->line, "the colour goal names no colour");
    (*goal)["count"].SetInt(static_cast<int>(colors.size()));
    return colors;
}

void ChoosePalette(Draft& draft) {
    std::vector<ItemColor> colors = NumberGoalColors(draft);
    const auto goalColors = std::ssize(colors);
    for (const ItemColor color : draft.palette) AddColor(colors, color);
    for (const Cell& cell : draft.cells) AddColorsOf(cell.entries, colors);

    if (draft.colorCount > 0 && std::ssize(colors) > draft.colorCount)
        throw Mistake(draft.LineOf("colors"),
                      fmt::format("the level has {} colours, but names {}", draft.colorCount, colors.size()));
    // When the text names more colours than the default and sets no number, all of them stay and
    // nothing is filled up.
    const int wanted = draft.colorCount > 0 ? draft.colorCount : defaultColorCount;
    for (const ItemColor color : ItemColorUtils::physiscalColors)
        if (std::ssize(colors) < wanted) AddColor(colors, color);
    // The goal's colours keep their places, since count_0 and its like refer to them by position.
    // Only those behind them are sorted.
    std::sort(colors.begin() + goalColors, colors.end());
    draft.palette = colors;
}

void AddEndlessGoal(Draft& draft) {
    if (draft.Sets("goal")) return;
    Entry goal = draft.Make(Names::colorGoal, draft.LineOf("goal"));
    goal["count"].SetInt(1);
    goal["count_0"].SetInt(endlessGoal);
    draft.goals.push_back(goal);
}

}  // namespace

void Complete(Draft& draft) {
    // The order matters. Room is marked before gems fill the rest, and the palette is gathered
    // once the cells are complete. The endless goal comes last because NumberGoalColors would take
    // its "count" for the name of a colour.
    for (const auto step : {PlaceOnEdges, LeaveRoomForBlockers, FillWithGems, LetOtherCellsFall, MirrorBarriers,
                            BendBelts, TraceHeartRoutes, ChoosePalette, AddEndlessGoal})
        step(draft);
}

Draft ReadDraft(std::string_view text, KindLookup kinds) {
    const Source source(text);
    Draft draft{.kinds = std::move(kinds)};
    // Grids come first, since they leave at least one cell in the draft, and LineOf falls back on
    // the last one.
    ReadGrids(source, draft);
    ReadSettings(source.settings, draft);
    ReadTutorial(source.tutorial, draft);
    Complete(draft);
    Check(draft);
    return draft;
}

}  // namespace LevelText
