// The level rule: the loop of playing modes, and the stages that all kinds of rule share.

#include "board/field_assistant.h"
#include "core/audio/audio_assistant.h"
#include "core/utils/waits.h"
#include "engine/base/time.h"
#include "engine/prefs/prefs.h"
#include "rules/complete_bonus.h"
#include "rules/host/level_host.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

using Mode = PlayingMode;

constexpr float cameraSpeed = 20;  // cells a second

// Seconds.
constexpr float settleTime = 0.01f;
constexpr float pauseAfterShuffle = 0.1f;
constexpr float boardLingersAfterWin = 1;

/// After this many failed shuffles in a row, moves would not help.
constexpr int hopelessShuffles = 2;

SessionInfo& Session() {
    return *SessionInfo::current;
}

}  // namespace

Routine LevelRule::_Session() {
    co_await OpenLevel();

    Routine pipeline = SessionPipeline(mode);
    while (pipeline.Step()) {
        const Mode next = pipeline.Yielded<Mode>().value_or(Mode::NA);
        co_await pipeline.Current();
        if (next == Mode::NA) continue;
        mode = next;
        Project::onPlayingModeChanged(next);
        pipeline = SessionPipeline(mode);  // which a listener may have changed again
    }

    Session().isPlaying = false;
    FieldAssistant::main->RemoveField();
    mode = Mode::NA;
}

Routine LevelRule::OpenLevel() {
    reactions = Reaction::GetReactions();
    eachMoveReaction = Session().GetMovesCount();
    co_await FieldAssistant::main->CreateField();
    if (shufflesWhenStuck && !IsThereAnyMoves()) Shuffle(true);

    LevelHost::Get().pages->ShowPage("Field");
    Project::onLevelCreate();
    mode = Mode::Gravity;
    LevelHost::Get().pages->ShowPage("Field");
    co_await NextFrame();

    Session().DeepIndexUpdate(true);
    Project::onLevelStart();
    co_await NextFrame();

    LevelHost::Get().camera->ShowField(cameraSpeed);
    co_await While([] { return LevelHost::Get().camera->IsMoving(); });
    Session().isPlaying = true;
    Session().Save(true);
}

Routine LevelRule::SessionPipeline(Mode current) {
    co_await PreSessionModes(current);
    co_await SessionModes(current);
    co_await PostSessionModes(current);
}

Routine LevelRule::PreSessionModes(Mode current) {
    switch (current) {
        case Mode::Wait:
            return BeginWait();
        case Mode::Matching:
            startMatchingDate = matchDate;
            return {};
        case Mode::Reaction:
            return RunNextReaction();
        case Mode::Shuffle:
            return EnsureAMove();
        case Mode::TargetChecking:
            return CheckTargets();
        case Mode::ResourceChecking:
            return CheckMoves();
        case Mode::Bonus:
            return RunBonus();
        case Mode::Booster:
            return RunBooster();
        case Mode::YouWin:
            return Win();
        case Mode::YouLose:
            return OfferMoves();
        default:
            return {};
    }
}

Routine LevelRule::PostSessionModes(Mode current) {
    switch (current) {
        case Mode::Wait:
            return WaitForMove();
        case Mode::Matching:
            return EndMatching();
        case Mode::Gravity:
            return Settle();
        case Mode::TargetChecking:
            return AnnounceTargets();
        default:
            return {};
    }
}

Routine LevelRule::BeginWait() {
    CheckInvaildChips();
    if (IsWaitingFall()) co_yield Mode::Gravity;
    reactors = Reactor::GenerateRectionList(*this, ReactionType::Match);
    Project::onStartWaitingNextMove();
}

Routine LevelRule::WaitForMove() const {
    while (GetMode() == Mode::Wait && !Session().mBooster) {
        if (matchDateMemory != matchDate) co_yield Mode::Gravity;
        co_await NextFrame();
    }
    co_yield Session().mBooster ? Mode::Booster : GetMode();
}

Routine LevelRule::EndMatching() const {
    // The last blast of a chain may leave its holes without a match: a board with cells still to fill is not quiet,
    // and judging its moves now would find none in the gems yet to come.
    const bool quiet = ISlotContent::gravityLockers.empty() && matchDate == startMatchingDate && IsFalling();
    std::erase(ISlotContent::gravityLockers, Ref<ILiveContent>{});
    co_yield quiet ? Mode::Reaction : Mode::Gravity;
}

Routine LevelRule::Settle() {
    co_await WaitWithDelay([this] { return IsFalling(); }, settleTime);
    matchDateMemory = matchDate;
    const bool bonusIsOver = Session().IsCompleteTarget() && targetIsReached && Session().GetMovesCount() == 0;
    co_yield bonusIsOver ? Mode::YouWin : Mode::Matching;
}

Routine LevelRule::RunNextReaction() {
    if (IsWaitingFall()) co_yield Mode::Gravity;
    // A bonus burns the moves left over by the handful, and the board answers the handful once: otherwise rivers
    // would turn and water sink once for every bonus bomb, long after the level is won.
    if (targetIsReached && Session().GetMovesCount() < eachMoveReaction)
        eachMoveReaction = Session().GetMovesCount() + 1;
    for (; Session().GetMovesCount() < eachMoveReaction; --eachMoveReaction)
        for (Reactor& reactor : Reactor::GenerateRectionList(*this, ReactionType::Move))
            reactors.push_back(std::move(reactor));
    if (reactors.empty()) co_yield Mode::Shuffle;

    Routine& logic = reactors.front().logic;
    ReactionResult result = ReactionResult::Complete;
    while (logic.Step()) {
        result = logic.Yielded<ReactionResult>().value_or(result);
        co_await logic.Current();
    }

    if (result == ReactionResult::GravityAndRepeate)
        reactors.front().Reset();
    else
        reactors.pop_front();
    co_yield result == ReactionResult::Complete ? Mode::Reaction : Mode::Gravity;
}

Routine LevelRule::EnsureAMove() {
    if (shufflesWhenStuck && !IsThereAnyMoves() && !Session().IsCompleteTarget()) {
        if (NeedWaitJam() || NeedWaitGoal()) co_yield Mode::Shuffle;
        if (!Shuffle(false)) {
            ++failedShuffles;
            co_yield Mode::YouLose;
        }
        co_await Seconds(pauseAfterShuffle);
        Project::onLevelShuffled();
    }
    failedShuffles = 0;
    Session().Save(false);
    co_yield Mode::TargetChecking;
}

Routine LevelRule::CheckTargets() const {
    if (Session().IsFaildedTarget()) co_yield Mode::YouLose;
    if (!Session().IsCompleteTarget())
        co_yield Session().DeepIndexUpdate(false) ? Mode::Matching : Mode::ResourceChecking;
    if (IsWaitingFall()) co_yield Mode::Wait;
    Project::onAllTargetsIsReached();
    Session().Save(true);
}

Routine LevelRule::AnnounceTargets() {
    if (IsWaitingFall()) co_yield targetIsReached ? Mode::Gravity : Mode::Wait;
    targetIsReached = true;
    if (Project::onMovesBonusBefore) {
        const auto mayProceed = std::make_shared<bool>(false);
        Project::onMovesBonusBefore([mayProceed](bool proceed) { *mayProceed |= proceed; });
        co_await Until([mayProceed] { return *mayProceed; });
    }
    co_yield Mode::Bonus;
}

Routine LevelRule::CheckMoves() {
    if (!Session().OutOfLimit() || Session().IsCompleteTarget()) co_yield Mode::Wait;
    // The last move may have charged what acts only at rest, and that may yet win: it acts now, and the board settles.
    bool acted = false;
    for (const Ref<ISlotContent>& content : ILiveContent::GetAll<ISlotContent>()) {
        const auto due = content.As<IActsAtRest>();
        if (!due || !due->HasStepsDue()) continue;
        due->TakeStepsDue();
        acted = true;
    }
    co_yield acted ? Mode::Matching : Mode::YouLose;
}

Routine LevelRule::RunBonus() {
    Session().Save(false);
    if (!bonus && Session().design.bonus) bonus = Content::Emit(Session().design.bonus);
    if (!bonus || bonus->IsComplete()) co_yield Mode::YouWin;
    co_await StartRoutine(bonus->Logic());
    co_yield Mode::Gravity;
}

Routine LevelRule::RunBooster() {
    if (Session().mBooster) co_await StartRoutine(LevelHost::Get().boosters->Run(Session().mBooster));
    Session().mBooster = {};
    co_yield Mode::Matching;
}

Routine LevelRule::Win() {
    // A bonus may have sped the last moves up; the win and its popup play at their own pace.
    Time::SetScale(1);
    {
        // The win and all that it pays as its popup opens (coins, the first win's stars, the race's) in one write:
        // a stop keeps all of it or none.
        const Prefs::OneWrite write;
        Prefs::SetInt("FirstPass", 1);
        Session().Conclude(PlayOutcome::Won);
        Project::onLevelComplete();
    }
    Project::onLevelEnd();
    Project::ClearDelegates();
    AudioAssistant::Shot("YouWin");
    co_await Seconds(boardLingersAfterWin);
}

Routine LevelRule::OfferMoves() {
    // An icon that is still in the air may complete the last goal.
    if (NeedWaitJam() || NeedWaitGoal()) co_yield Mode::Matching;

    IMovesOffer& offer = *LevelHost::Get().offer;
    offerIsOpen = true;
    co_await StartRoutine(offer.NoMoreMoves(!Session().IsFaildedTarget() && failedShuffles < hopelessShuffles));
    co_await While([&offer] { return offer.Result() == IMovesOffer::Answer::None; });
    offerIsOpen = false;

    if (offer.Result() == IMovesOffer::Answer::GiveUp) {
        co_await GiveUp();
        co_return;
    }
    co_await While([] { return Session().OutOfLimit(); });
    co_yield failedShuffles > 0 ? Mode::Shuffle : Mode::Wait;
}

Routine LevelRule::GiveUp() {
    Session().Conclude(PlayOutcome::Failed);
    Project::onLevelFailed();
    Project::onLevelEnd();
    co_await StartRoutine(LevelHost::Get().camera->HideFieldRoutine());
    Project::ClearDelegates();
    AudioAssistant::Shot("YouLose");
    co_await NextFrame();
}

LevelRule::Reactor::Reactor(Pin<Reaction> source, std::function<Routine()> makeLogic)
    : reaction(std::move(source)), provider(std::move(makeLogic)), logic(provider()) {}

std::deque<LevelRule::Reactor> LevelRule::Reactor::GenerateRectionList(const LevelRule& rule, ReactionType type) {
    std::deque<Reactor> list;
    for (const Pin<Reaction>& reaction : rule.reactions)
        if (reaction->GetReactionType() & type) list.emplace_back(reaction, [reaction] { return reaction->React(); });
    if (type & ReactionType::Move)
        for (const auto& provider : Session().GetReactions()) list.emplace_back(nullptr, provider->GetReactorLogic());
    return list;
}
