/*
 * Supplies the default parts behind the host interfaces, so that the level code can call pages,
 * camera, offers, boosters, praise, scores and records without checking for null. The constructor
 * fills each slot, and Get hands out the shared host whose parts may be replaced. Most defaults do
 * nothing, but the camera really frames the board, praise still adds its points, and the record
 * counts plays in memory.
 */
#include "rules/host/level_host.h"

#include "board/field_assistant.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/draw/camera.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

// The stand-alone parts: the least with which a level plays through and can be looked at.
namespace {

class NoPages final : public IPages {
    // Resets the time scale for whatever page is named, so a level slowed or paused does not stay
    // that way.
    void ShowPage(std::string_view) override { Time::SetScale(1); }
    bool IsAnimating() const override { return false; }
};

/// Jumps to the active area, leaving room above it for the counters.
class FittedCamera final : public IBoardCamera {
    static constexpr Vec2 shareOfScreen{0.9f, 0.62f};
    static constexpr float fewestColumns = 7;  // so that a small board is not blown up

    void OnScreenResize() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || !SessionInfo::current) return;
        const area& cells = SessionInfo::current->activeArea;
        const float cell = Project::main->slot_offset;
        const Vec2 size = cells.size.ToVec2();
        const Vec2 view = Vec2(std::max(size.x, fewestColumns), size.y) * cell / shareOfScreen;
        // The size is half the visible height, so the width is turned into a height first. With
        // cells of size 1, a board of 5 by 8 and an aspect of 0.5, the view is 7 / 0.9 = 7.78 wide
        // and 8 / 0.62 = 12.9 high; the width needs 15.56, so the size is 7.78.
        camera->orthographicSize = std::max(view.x / Screen::Aspect(), view.y) / 2;
        // Uses the real size, not the widened one, so a narrow board stays centred.
        camera->Owner().SetPosition((cells.position.ToVec2() + size / 2.0f) * cell);
    }
    // The speed is ignored and the jump is immediate, which is why IsMoving can be constantly
    // false.
    void ShowField(float) override { OnScreenResize(); }
    bool IsMoving() const override { return false; }
    Routine HideFieldRoutine() override { return {}; }
    Box ShownArea() const override {
        return SessionInfo::current ? FieldAssistant::CellBox(SessionInfo::current->activeArea) : Box{};
    }
};

class NoOffer final : public IMovesOffer {
    Routine NoMoreMoves(bool) override { return {}; }
    // Declining at once lets a level without moves end with no one to answer.
    Answer Result() const override { return Answer::GiveUp; }
};

class NoBoosters final : public IBoosterRunner {
    Routine Run(Ref<ILiveContent>) override { return {}; }
    std::optional<PlayingMode> BoosterMode() const override { return {}; }
};

class SilentPraise final : public IPraise {
    void Play(std::string_view name) override {
        // Needs a current rule. A name without a bonus adds no points.
        if (const ScoreBonus* bonus = LevelRule::Current()->FindScoreBonus(name))
            SessionInfo::current->AddScorePoint(bonus->score);
    }
};

class NoScores final : public IScoreDisplay {
    void ShowScore(Vec2, int, ItemColor, float) override {}
};

/// Forgotten at the end of the run.
class UnsavedRecord final : public IPlayRecord {
    void Record(int level, PlayOutcome outcome, int score) override {
        ++sessionCount;
        levels[level].Count(outcome, score);
    }
    PlayStatistic Statistic(int level) override { return levels[level]; }
    int SessionCount() const override { return sessionCount; }

    OrderedMap<int, PlayStatistic> levels;
    int sessionCount = 0;
};

PerRun<LevelHost> host;

}  // namespace

void PlayStatistic::Count(PlayOutcome outcome, int score) {
    ++totalCount;
    if (outcome == PlayOutcome::Failed) ++failedCount;
    if (outcome == PlayOutcome::Escaped) ++escapedCount;
    // Losses and escapes stop here: with a best score of 500, a lost play of 900 leaves it at 500.
    if (outcome != PlayOutcome::Won) return;
    ++successedCount;
    bestScore = std::max(bestScore, score);
}

LevelHost::LevelHost()
    : pages(std::make_unique<NoPages>()),
      camera(std::make_unique<FittedCamera>()),
      offer(std::make_unique<NoOffer>()),
      boosters(std::make_unique<NoBoosters>()),
      praise(std::make_unique<SilentPraise>()),
      scores(std::make_unique<NoScores>()),
      record(std::make_unique<UnsavedRecord>()) {}

LevelHost& LevelHost::Get() {
    return *host;
}
