/*
 * Brings a plain gem in with an entry clip, and scores and plays its destruction. Both ways of
 * setting it up end in `AwakeAnimation`; they differ in whether the colour comes through the
 * base's setup or is drawn at random.
 */
#include "board/contents/simple_chip.h"

#include "board/tuning.h"
#include "core/content/pool_manager.h"
#include "engine/data/fields.h"
#include "rules/session/session_info.h"

namespace {

// A group has to be larger than this to set `combineBomb`: 3 leaves it false, 4 makes it true.
constexpr std::size_t plainMatchSize = 3;

/// A chip comes in from the side opposite to the one towards which it will fall.
std::string_view EntryClip(Side gravity) {
    switch (gravity) {
        case Side::Right:
            return "AwakeFromLeft";
        case Side::Top:
            return "AwakeFromBottom";
        case Side::Left:
            return "AwakeFromRight";
        case Side::Bottom:
            return "AwakeFromTop";
        default:
            return {};
    }
}

}  // namespace

void SimpleChip::Fields(FieldList& fields) {
    Colored::Fields(fields);
    fields("destroyEffect", destroyEffect);
}

void SimpleChip::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    Colored::OnSetupByContentInfo(cell, info);
    AwakeAnimation(cell);
}

void SimpleChip::OnSetup(Slot& cell) {
    Repaint(this, RandomLevelColor());
    AwakeAnimation(cell);
}

void SimpleChip::AwakeAnimation(const Slot& cell) {
    // Ways without a cell behind them are skipped. If none is left, `Side::Right` stands in and
    // the gem plays "AwakeFromLeft".
    const auto way = std::ranges::find_if(cell.falling, [](const auto& entry) { return entry.second != nullptr; });
    PlayClip(EntryClip(way != cell.falling.end() ? way->first : Side::Right));
}

Routine SimpleChip::Destroying() {
    SessionInfo::current->AddScorePoint(score);
    // The reason is tested first, so `group` is read only for a matching hit.
    combineBomb = HasReason(context, HitReason::Matching) && context->group.size() > plainMatchSize;
    if (!combineBomb && PoolManager::Instance) PlayEffect(PoolManager::Instance->simpleChipDestroyEffect);
    PlayHitSound("Destroying");
    PlayClip("Destroying");
    // The time comes from the tuning asset, so the sequence goes on after it however long the clip
    // is.
    co_await Seconds(Match3GoalVariableAsset::Current().chipDestroyDuration);
}
