/*
 * Charges the heart with hits and walks it along its path when the board comes to wait for a move.
 * Hit adds to HitCombo, OnWaitChanged starts LogicCombo, and that routine glides the icon cell by
 * cell while StepInto moves the block itself. `_paths[_pathIndex]` is the cell the heart has
 * reached, and the line is drawn from there on. Only at the last cell does a hit destroy the
 * heart.
 */
#include "blockers/heart.h"

#include <fmt/core.h>

#include "board/contents/chip.h"
#include "board/field_assistant.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"

#include <pugixml.hpp>
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/ribbon.h"
#include "rules/level_rule.h"
#include "rules/project.h"

void FillTheHearts::Fields(FieldList& fields) {
    IBlock::Fields(fields);
    fields("line", line);
}

void FillTheHearts::Initialize() {
    IBlock::Initialize();
    ReactToNeighbours();
    Listen(Project::onStartWaitingNextMove, &FillTheHearts::OnWaitChanged);
}

int FillTheHearts::Hit(const HitContextPtr& hit) {
    // Until the end is reached, a hit is stored as one step and scores nothing.
    if (_destroyAvaiable) return IBlock::Hit(hit);
    ++HitCombo;
    return 0;
}

std::vector<int2> FillTheHearts::GetPaths(std::string_view text) {
    std::vector<int2> path;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        // Moved on before parsing, so a piece that throws can't hold the loop in place. For the
        // last piece `end` is the text's size, and `start` then passes it and ends the loop.
        start = end + 1;
        try {
            path.push_back(int2::Parse(piece));
        } catch (const std::exception&) {
            continue;  // not a cell: the way goes on without it
        }
    }
    return path;
}

std::string FillTheHearts::GetPathsString(const std::vector<int2>& path) {
    std::string text;
    for (const int2 cell : path) text += (text.empty() ? "" : "|") + cell.ToString();
    return text;
}

void FillTheHearts::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    _destroyAvaiable = false;
    _paths = GetPaths(info[pathKey].Text);
    // The saved text lists just the cells ahead, so the heart's own cell is put in front to be
    // index 0.
    _paths.insert(_paths.begin(), cell.position);
    _pathIndex = 0;
    UpdateLine();
}

void FillTheHearts::Serialize(pugi::xml_node element) const {
    // Counts the cells walked plus the one it stands on: with 4 cells and index 1, the first 2 are
    // dropped and the last 2 saved. The minimum keeps the range valid for an empty path.
    const auto ahead = std::min(_paths.size(), static_cast<std::size_t>(_pathIndex + 1));
    Xml::Set(element, pathKey, GetPathsString({_paths.begin() + static_cast<std::ptrdiff_t>(ahead), _paths.end()}));
}

void FillTheHearts::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    entry[pathKey].Text = Xml::Text(element, pathKey);
}

void FillTheHearts::UpdateLine() {
    if (!line) return;
    line->points.clear();
    for (std::size_t k = _pathIndex; k < _paths.size(); ++k)
        line->points.push_back(FieldAssistant::CellPosition(_paths[k]));
}

bool FillTheHearts::HasStepsDue() const {
    // A charge left at the end of the path is never walked.
    return !destroying && !walking && HitCombo > 0 && _pathIndex + 1 < std::ssize(_paths);
}

// HasStepsDue is false during a walk, so a second routine can't start beside the first.
void FillTheHearts::OnWaitChanged() {
    if (HasStepsDue()) StartRoutine(LogicCombo());
}

Routine FillTheHearts::LogicCombo() {
    walking = true;
    const BoardLock lock(*this);
    const Ref<SceneObject> icon = Owner().Find("Icon");
    // HitCombo is read afresh at each step, so charges gained on the way are walked in the same
    // run.
    while (HitCombo > 0 && _pathIndex + 1 < static_cast<int>(_paths.size())) {
        const Ref<Slot> next = Slot::HasSlot(_paths[++_pathIndex]);
        if (!next) break;
        const Vec2 from = slot->Position();
        const Vec2 to = next->Position();
        for (float elapsed = 0; elapsed < stepTime; elapsed += Time::Delta()) {
            const Vec2 at = from + (to - from) * std::min(1.f, elapsed / stepTime);
            if (icon) icon->SetPosition(at);
            // The line's first point travels with the icon, so the line shortens smoothly;
            // UpdateLine drops the cell left behind after the step.
            if (line && !line->points.empty()) line->points.front() = at;
            co_await NextFrame();
        }
        StepInto(next, _pathIndex + 1 == static_cast<int>(_paths.size()));
        if (destroying) break;
        UpdateLine();
        LevelRule::Current()->SetMode(PlayingMode::Matching);
    }
    walking = false;
}

void FillTheHearts::StepInto(const Ref<Slot>& next, bool last) {
    if (const Ref<SceneObject> icon = Owner().Find("Icon")) icon->SetPosition(next->Position());
    // What stands in the way is cut to its last layer first, so that one hit is enough for it.
    if (next->block) {
        if (ILayered* layers = next->block->layered()) layers->layer = 1;
        next->HitAndScore();
    }
    if (next->chip()) {
        if (ILayered* layers = next->chip()->layered()) layers->layer = 1;
        next->HitAndScore();
    }
    slot->DetachContent(this);

    if (last) {
        // The holder makes room for the heart, which is collected there.
        if (const Ref<ISlotContent> waiting = next->GetCurrentContent()) {
            next->DetachContent(waiting);
            waiting->Hide();
        }
        // This must be set before the final HitAndScore below, or Hit would merely store another
        // charge. Spare charges are dropped, as there is nowhere left to walk.
        _destroyAvaiable = true;
        HitCombo = 0;
    } else {
        --HitCombo;
    }
    Setup(next);
    // The icon was moved apart from its owner during the glide; now that the heart is set up in
    // the new cell, it returns to the owner's centre.
    if (const Ref<SceneObject> icon = Owner().Find("Icon")) icon->SetLocalPosition(Vec2(0));
    if (last) {
        UpdateLine();
        next->HitAndScore();
    }
}
