/*
 * Connects the board's host interfaces to the level screen. Small adapters forward requests about
 * the camera, the offer of moves, boosters, praise and floating scores to the screen's own
 * objects. They keep no state: camera, popup and booster assistant are looked up through their
 * `main` on every call, so each may be absent at that moment. The component installs the adapters
 * in the shared `LevelHost` when created and puts default parts back when destroyed.
 */
#include "level_screen/level_screen_host.h"

#include "level_screen/boosters/booster.h"
#include "level_screen/feedback.h"
#include "level_screen/game_camera.h"
#include "level_screen/popups/level_fail_popup.h"
#include "level_screen/score_bar.h"
#include "rules/host/level_host.h"

namespace {

class BoardCamera final : public IBoardCamera {
    void OnScreenResize() override {
        if (GameCamera::main) GameCamera::main->OnScreenResize();
    }
    void ShowField(float speed) override {
        if (GameCamera::main) GameCamera::main->ShowField(speed);
    }
    // A missing camera counts as one at rest.
    bool IsMoving() const override { return GameCamera::main && GameCamera::main->animate; }
    Routine HideFieldRoutine() override { return GameCamera::main ? GameCamera::main->HideFieldRoutine() : Routine{}; }
    Box ShownArea() const override { return GameCamera::main ? GameCamera::main->ShownArea() : Box{}; }
};

class MovesOffer final : public IMovesOffer {
    Routine NoMoreMoves(bool canContinue) override { return LevelFailPopup::NoMoreMoves(canContinue); }
    Answer Result() const override {
        // Without the popup there is no one to ask.
        if (!LevelFailPopup::main) return Answer::GiveUp;
        // Any result but Continue comes out as None; GiveUp is returned only when there is no
        // popup.
        return LevelFailPopup::main->GetResult() == LevelFailPopup::Continue ? Answer::Continue : Answer::None;
    }
};

class Boosters final : public IBoosterRunner {
    Routine Run(Ref<ILiveContent> booster) override {
        // Without an assistant the caller gets an empty routine, so the booster is not run.
        return BoosterAssistant::main ? BoosterAssistant::main->Run(booster.As<IBooster>()) : Routine{};
    }
    std::optional<PlayingMode> BoosterMode() const override {
        return BoosterAssistant::main ? BoosterAssistant::main->boosterMode : std::nullopt;
    }
};

class Praise final : public IPraise {
    void Play(std::string_view name) override { Feedback::Play(name); }
};

class FloatingScores final : public IScoreDisplay {
    void ShowScore(Vec2 position, int score, ItemColor color, float scale) override {
        ScoreEffect::ShowScore(position, score, color, scale, ScoreEffect::mainReference);
    }
};

}  // namespace

void LevelScreenHost::OnCreate() {
    LevelHost& host = LevelHost::Get();
    host.camera = std::make_unique<BoardCamera>();
    host.offer = std::make_unique<MovesOffer>();
    host.praise = std::make_unique<Praise>();
    host.scores = std::make_unique<FloatingScores>();
    host.boosters = std::make_unique<Boosters>();
}

void LevelScreenHost::OnDestroy() {
    // Back to what a bare board needs.
    LevelHost& host = LevelHost::Get();
    // A default-constructed host supplies the stand-alone parts, and each move below replaces one
    // adapter set in `OnCreate`. A part added there needs its line here too, or it outlives the
    // scene.
    LevelHost plain;
    host.camera = std::move(plain.camera);
    host.offer = std::move(plain.offer);
    host.praise = std::move(plain.praise);
    host.scores = std::move(plain.scores);
    host.boosters = std::move(plain.boosters);
}
