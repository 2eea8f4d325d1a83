/*
 * Builds a play from a design and keeps its figures while it runs. Design and mask are set first,
 * then `Bake` clears the old level, creates rule and goals and closes the setters. From then on
 * the rule and the goals work on the shared state here: moves, score, the deep window and the
 * clock holders. `Conclude` ends the play by recording it and dropping its save.
 */
#include "rules/session/session_info.h"

#include <fmt/core.h>

#include "board/chip_physic.h"
#include "board/extensions/deep_level_edges.h"
#include "board/field_assistant.h"
#include "board/level/xml_reading.h"
#include "core/random/picks.h"
#include "engine/base/time.h"
#include "rules/host/level_host.h"
#include "rules/level_rule.h"
#include "rules/per_level.h"
#include "rules/project.h"
#include "rules/session/color_generation.h"

namespace {

constexpr float deepScrollSpeed = 3;  // cells a second

/// The gems that stand for the file's colours, in their order; some may still be Unknown.
std::vector<ItemColor> GemsOf(const LevelDesign& design) {
    // The same level and seed give the same order again. The product is formed in 64 bits and then
    // wrapped to the 32 that the generator takes.
    if (design.randomizeColors) {
        URandom random(Velmora::GameCore::Wrap32(1LL * design.number * Project::randomSeed));
        return Utils::Unsort(ItemColorUtils::physiscalColors, &random);
    }
    return design.mask.empty() ? Utils::ToList(ItemColorUtils::physiscalColors) : design.mask;
}

}  // namespace

std::shared_ptr<SessionInfo> SessionInfo::current;

SessionInfo::SessionInfo(const LevelDesign& source) {
    // A clone, because the play changes its design, for one by counting down the moves.
    SetDesign(source.Load().Clone());
    SetMask();
    Bake(true);
}

void SessionInfo::SetDesign(LevelDesign value) {
    if (!baked) design = std::move(value);
}

void SessionInfo::SetMask() {
    SetMask(GetMask(design));
}

void SessionInfo::SetMask(ColorMask mask) {
    if (!baked) colorMask = std::move(mask);
}

// Pairs the first `colorCount` physical colours with the gems at the same places: with a count of
// 3 and gems D, A, F, B the mask is first to D, second to A, third to F, and B is left out.
ColorMask SessionInfo::GetMask(const LevelDesign& design) {
    std::vector<ItemColor> gems = GemsOf(design);
    const int available = static_cast<int>(std::min(gems.size(), ItemColorUtils::physiscalColors.size()));
    if (design.colorCount < 1 || design.colorCount > available)
        throw LevelError(fmt::format("level {} asks for {} colours, but must have from 1 to {}", design.number,
                                     design.colorCount, available));

    // Looks at `gems` by reference, so each gem filled in below counts as used for the next
    // Unknown. Gems beyond `colorCount` count as used too.
    const auto isUnused = [&](ItemColor color) { return !Utils::Has(gems, color); };
    for (ItemColor& gem : gems)
        if (ItemColorUtils::IsUnknown(gem))
            gem = Utils::GetRandom(Utils::Where(ItemColorUtils::physiscalColors, isUnused));

    ColorMask mask;
    for (int i = 0; i < design.colorCount; ++i) mask[ItemColorUtils::physiscalColors[i]] = gems[i];
    return mask;
}

void SessionInfo::Bake(bool colorGeneration) {
    // Tested before the field is removed, so that a design without a rule leaves the running level
    // standing.
    if (!design.type) throw LevelError(fmt::format("level {} names no known rule as its type", design.number));
    FieldAssistant::main->RemoveField();
    LevelEpoch::Advance();

    rule = Content::Emit(design.type);
    activeArea = design.area();
    // Colours need the new rule, which judges them. A restored session skips this step.
    if (colorGeneration) GenerateColors(design, colorMask, *rule);
    try {
        CreateGoals();
    } catch (const LevelError&) {
        FieldAssistant::main->RemoveField();  // a goal refuses its entry: leave no half-made level about
        throw;
    }
    // After the goals, since the deep goal decides at which end the window starts.
    if (design.deep) PlaceDeepWindow();
    chipPhysic = IChipPhysic::Named(design.chipPhysic);
    // Last, so that a bake that throws does not close the setters.
    baked = true;
}

void SessionInfo::CreateGoals() {
    for (const LevelGoalInfo& info : design.goals) {
        const Ref<ILevelGoal> goal = Content::Emit(info.template_);
        goal->SetInfo(info, *this);
        goals.push_back(goal);
    }
    // A second time, now that each can see the others.
    for (const auto& goal : goals) goal->Initialize();
}

void SessionInfo::PlaceDeepWindow() {
    const Ref<IDeepLevelGoal> leader = GetGoal<IDeepLevelGoal>();
    const bool climbs = leader && leader->GetDirection() == DeepLevelDirection::Up;
    // `deepHeight` lies beyond the last valid row on purpose and is clamped: with a height of 20
    // and a window of 8 rows the start is row 12. A level without a deep goal starts there too.
    MoveWindow(climbs ? 0 : design.deepHeight);
    if (const Ref<DeepLevelEdges> edges = Content::GetTemplate<DeepLevelEdges>()) Content::Emit(edges);
}

void SessionInfo::MoveWindow(int bottomRow) {
    // Keeps the whole window inside the level. `deepHeight` must be no less than the window's
    // height, as `std::clamp` requires ordered bounds.
    deepIndex = std::clamp(bottomRow, 0, design.deepHeight - design.height());
    activeArea = {{0, deepIndex}, design.fieldSize};
}

bool SessionInfo::DeepIndexUpdate(bool force) {
    if (!design.deep) return false;
    // The first deep goal still open leads; once all are complete the window stays where it is,
    // even with `force`.
    const auto leader = Utils::Find(goals, [](const Ref<ILevelGoal>& goal) {
                            return goal.Is<IDeepLevelGoal>() && !goal->IsComplete();
                        }).As<IDeepLevelGoal>();
    if (!leader) return false;

    const int before = deepIndex;
    MoveWindow(deepIndex + leader->ChangeDeepIndex());
    // Compared after clamping: a goal that asks for 3 rows down from row 0 moves nothing. `force`
    // still recalculates the slots and answers true, but without scrolling the camera.
    if (deepIndex == before && !force) return false;
    Slot::CalculateActiveSlots();
    if (!force) LevelHost::Get().camera->ShowField(deepScrollSpeed);
    return true;
}

bool SessionInfo::BurnMove() {
    if (OutOfLimit()) return false;
    --design.movesCount;
    return true;
}

void SessionInfo::AddMove() {
    ++design.movesCount;
    if (rule) rule->OnMoveAdded();
}

void SessionInfo::AddScorePoint(int count) {
    score += count;
    Project::onScoreChanged();
    // Stars are announced when the count changes, so one large gain that crosses two limits gives
    // a single event.
    if (starCount == GetStarCount()) return;
    starCount = GetStarCount();
    Project::onReachedTheStar();
}

int SessionInfo::GetStarCount() const {
    return StarsEarned(design, score);
}

void SessionInfo::HoldClocks(const void* holder, bool held) {
    if (!current) return;
    std::vector<const void*>& holders = current->clockHolders;
    // Erased before it is added, so a holder is listed once however often it asks, and one release
    // is enough.
    std::erase(holders, holder);
    if (held) holders.push_back(holder);
}

Wait SessionInfo::PlayTime(float seconds, std::function<bool()> whilst) {
    const std::int64_t begun = Time::Frame();
    // In doubles, so that a second's frames add up to a second.
    return Until([left = static_cast<double>(seconds), begun, whilst = std::move(whilst)]() mutable {
        // The starting frame is not counted, since its delta belongs to time before the wait.
        if (Time::Frame() == begun) return false;
        // Asked before the pause is looked at, so the wait can end this way even while the clocks
        // are held.
        if (whilst && !whilst()) return true;
        if (!(current && current->IsPaused())) left -= Time::Delta();
        // The small margin absorbs rounding: fifty frames of 0.02 may leave a tiny remainder of a
        // second, which would cost one more frame.
        return left <= 1e-6;
    });
}

int SessionInfo::GetMovePoint() const {
    // Whole-number division, rounded down: 10000 points over 30 moves gives 333. With no moves
    // left it is 0 instead of a division by zero.
    return design.movesCount == 0 ? 0 : design.thirdStarScore / design.movesCount;
}

bool SessionInfo::IsCompleteTarget() {
    if (!_isCompleteTarget)
        _isCompleteTarget = std::ranges::all_of(goals, [](const auto& goal) { return goal && goal->IsComplete(); });
    return _isCompleteTarget;
}

bool SessionInfo::IsFaildedTarget() const {
    return Utils::Contains(goals, [](const auto& goal) { return goal && goal->IsFailed(); });
}

int SessionInfo::Assess(Slot& slot) const {
    int worth = 0;
    for (const auto& goal : goals)
        if (!goal->IsComplete()) worth += goal->GetAssess(slot);
    return worth;
}

bool SessionInfo::HasGoalOfType(const std::type_info& type) const {
    return Utils::Contains(goals, [&](const Ref<ILevelGoal>& goal) {
        // The null test is needed because `typeid` of a dereferenced null pointer throws. A class
        // derived from `type` does not match here, whereas `GetGoal` would accept it.
        const ILevelGoal* live = goal.Get();
        return live && typeid(*live) == type;
    });
}

void SessionInfo::AddReaction(Pin<IReactionProvider> provider) {
    reactions.push_back(std::move(provider));
}

void SessionInfo::Conclude(PlayOutcome result) {
    // `AbandonLevel` looks at this to avoid recording the play twice.
    outcome = result;
    LevelHost::Get().record->Record(level(), result, score);
    // A finished play must not be resumed.
    RemoveSavedSession();
}

std::vector<std::string> SessionInfo::SessionEventKeys() const {
    IPlayRecord& record = *LevelHost::Get().record;
    const PlayStatistic statistic = record.Statistic(level());
    return {fmt::format("Level Number:{}", level()),
            fmt::format("Score:{}", score),
            fmt::format("Best Score:{}", statistic.bestScore),
            fmt::format("Total Session Count:{}", record.SessionCount()),
            fmt::format("Session Count:{}", statistic.totalCount),
            fmt::format("Successed Count:{}", statistic.successedCount),
            fmt::format("Failed Count:{}", statistic.failedCount),
            fmt::format("Escaped Count:{}", statistic.escapedCount)};
}
