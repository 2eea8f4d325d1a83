/*
 * Plays the logo, then loads the game scene while a bar follows the load. Run is the single path:
 * it holds the new scene back with allowActivation, moves the bar each frame through ShowProgress,
 * and lets the scene in once the bar stands at 1. The bar's own fill is what carries over from
 * frame to frame.
 */
#include "shell/app/logo_scene.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {
constexpr float logoTime = 0.75f;  // seconds before the loading begins
}  // namespace

void LogoScene::Fields(FieldList& fields) {
    fields("logo", logo)("progressText", progressText)("progressImage", progressImage);
}

void LogoScene::ShowProgress(float fill) const {
    progressImage->fill = fill;
    // Whole percents only, so the bar never claims 100 before it is full.
    progressText->text = fmt::format("Loading {}%", static_cast<int>(std::floor(fill * 100)));
}

Routine LogoScene::Run() {
    progressText->text.clear();
    progressImage->fill = 0;
    logo->Owner().SetLocalScale(0);

    logo->Owner().SetLocalScale(1);
    logo->Play("ShowLogo");
    co_await Seconds(logoTime);

    ShowProgress(0);
    const std::shared_ptr<Scenes::Loading> loading = Scenes::LoadAsync(gameScene);
    loading->allowActivation = false;
    float timer = 0;
    while (!loading->isDone) {
        timer += Time::Delta();
        const float progress = loading->progress;
        float fill = progressImage->fill;
        if (progress < Scenes::Loading::ready) {
            // The bar eases towards the load and does not run back. The timer restarts whenever
            // the bar has caught up, so each new stretch begins slowly.
            if (fill <= progress) fill = Lerp(fill, progress, Clamp01(timer));
            if (fill >= progress) timer = 0;
        } else {
            // The game takes over only once the player has seen the bar full.
            if (fill >= 1) loading->allowActivation = true;
            // The full bar is set in one frame and activation follows in the next. With the bar at
            // 0.9 and the timer at 0.5 this gives 0.95.
            fill = timer >= 1 ? 1 : Lerp(fill, 1.0f, timer);
        }
        ShowProgress(fill);
        co_await NextFrame();
    }
}
