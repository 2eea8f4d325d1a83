#pragma once

#include <array>
#include <map>
#include <vector>

#include "board/contents/slot_content.h"
#include "core/grid/side.h"
#include "engine/data/parse.h"

/// Lets a sound through at most once in a while, however many contents of a kind ask for it. It opens again by
/// itself when the time is up, so a content that is killed before then cannot keep it shut.
class SoundGate {
public:
    explicit SoundGate(float interval) : interval(interval) {}
    /// Whether the sound may play now; if so, shuts for the interval.
    bool Pass();

private:
    float interval;
    double openAt = -1;
};

namespace Blockers {

/// The four straight sides in the order in which the board reads and saves them, each by its name.
inline constexpr std::array<Side, 4> savedSides{Side::Top, Side::Bottom, Side::Left, Side::Right};

/// The cells of every live content of that kind that is not being destroyed.
template <class T>
std::vector<int2> CellsOf() {
    std::vector<int2> cells;
    for (const Ref<T>& content : ILiveContent::GetAll<T>())
        if (!content->destroying && content->slot) cells.push_back(content->slot->position);
    return cells;
}

void ReadSides(const SlotContent& info, std::map<Side, bool>& sides);
void SaveSides(pugi::xml_node element, const std::map<Side, bool>& sides);
void RestoreSides(pugi::xml_node element, SlotContent& entry);

/// For the contents that only a goal of their own kind counts.
bool IsGoalFor(const ISlotContent& content, const Ref<ILevelGoal>& goal);

/// Whether the level being played puts a content of that template anywhere.
bool LevelHas(const Ref<ISlotContent>& kind);

/// Shows a child object of the content, if it has one by that name.
void ShowChild(const ISlotContent& content, std::string_view name, bool shown);

}  // namespace Blockers
