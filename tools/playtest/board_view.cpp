/*
 * Reads the running level for the bot and the scripts: whether it rests or is over, what its cells
 * hold and where they lie on the screen. Only RestWatch remembers anything between calls; the
 * functions look up the current state afresh.
 */
#include "playtest/board_view.h"

#include "board/contents/chip.h"
#include "board/field_assistant.h"
#include "core/utils/text.h"
#include "engine/draw/camera.h"
#include "level_compiler/level_text.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

namespace {

// The count must exceed this, so the fourth still frame in a row is the first that counts as rest.
constexpr int framesOfRest = 3;

bool IsStill() {
    const Ref<LevelRule> rule = LevelRule::Current();
    return rule && SessionInfo::current->isPlaying && rule->GetMode() == PlayingMode::Wait && !rule->IsMoveUnderWay() &&
           !BoardLock::IsHeld() && rule->IsFalling() && !rule->NeedWaitGoal() && !rule->NeedWaitJam();
}

// Only colour and layer are copied into the entry, and the level text's own writer then picks the
// word.
std::string WordOf(const ISlotContent& content) {
    SlotContent entry(content.Owner().name, SlotContent::GetContentType(&content));
    if (content.colored()) entry["color"].ItemColor = content.colored()->color();
    if (content.layered()) entry["layer"].SetInt(content.layered()->layer);
    return LevelTextSymbol(entry);
}

}  // namespace

bool RestWatch::IsAtRest() {
    // The board also keeps its place on the screen: a deep level's window slides after the move that moves it.
    const bool shown = FieldAssistant::main && Camera::Main();
    // Without a field or camera there is no place; two such frames compare as equal, and the first
    // real place restarts the count.
    const std::optional<Vec2> place = shown ? std::optional(CellOnScreen(int2::zero)) : std::nullopt;
    const bool keepsItsPlace = place == lastPlace;
    lastPlace = place;
    stillFrames = IsStill() && keepsItsPlace ? stillFrames + 1 : 0;
    return stillFrames > framesOfRest;
}

bool IsLevelOver() {
    const Ref<LevelRule> rule = LevelRule::Current();
    // A missing rule counts as over, and is tested first because the next check reads through it.
    return !rule || rule->IsOfferOpen() || SessionInfo::current->outcome;
}

std::string CellWord(int2 position) {
    const Ref<Slot>& slot = Slot::all->Get(position);
    if (!slot) return "-";

    // The chip's word leads, and the loop skips it so that it is not written twice. An empty cell
    // with a floor gives "_", a plus and the floor's word.
    std::vector<std::string> words;
    if (slot->chip()) words.push_back(WordOf(*slot->chip()));
    if (slot->IsEmpty()) words.emplace_back("_");
    for (const Ref<ISlotContent>& content : slot->Content()) {
        const bool isGenerator = content->Owner().name.starts_with("Generator");
        if (content != slot->chip() && content->slot == slot && !isGenerator) words.push_back(WordOf(*content));
    }
    return words.empty() ? "_" : Utils::Join(words, "+");
}

std::vector<std::string> BoardRows() {
    std::vector<std::string> rows;
    const area board = SessionInfo::current->design.area();
    for (int y = board.up(); y >= board.down(); --y) {
        std::vector<std::string> words;
        for (int x = board.left(); x <= board.right(); ++x) words.push_back(CellWord({x, y}));
        rows.push_back(Utils::Join(words, " "));
    }
    return rows;
}

// Needs a main camera, which IsAtRest checks for before it calls this.
Vec2 CellOnScreen(int2 position) {
    return Camera::Main()->WorldToScreen(FieldAssistant::CellPosition(position));
}
