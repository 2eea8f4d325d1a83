/*
 * Presents the running session's score and the stars it earns. The bar polls the session every
 * frame and announces a higher star count through the static onStarGet event, to which the bar's
 * stars subscribe when created; the counter polls the score by itself and needs no event. The
 * other star displays compute their state when enabled, from the running session or from the best
 * score in the profile. Most of the code does nothing while no session runs.
 */
#include "level_screen/score_bar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/field_assistant.h"
#include "core/content/content.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_info.h"
#include "shell/profile/current_user.h"

namespace {

/// A full bar counts up in about 3.3 s.
constexpr float countingRate = 0.3f;

SessionInfo* Running() {
    return SessionInfo::current.get();
}

}  // namespace

void ScoreBar::OnCreate() {
    image = GetComponent<Image>();
}

void ScoreBar::OnEnable() {
    // Stars already earned count as announced, so enabling the bar in the middle of a level does
    // not fire the event for them again.
    if (Running()) current = static_cast<float>(Running()->GetStarCount());
}

void ScoreBar::OnUpdate() {
    if (!Running()) return;
    const int third = Running()->design.thirdStarScore;
    // With a third star at 3000, a score of 1500 fills half the bar and anything from 3000 on
    // fills it whole. A design without a third-star score shows a full bar, which also avoids
    // dividing by zero.
    image->fill = third > 0 ? Clamp01(static_cast<float>(Running()->GetScore()) / static_cast<float>(third)) : 1;
    // `current` moves up to the new count before the event goes out, so each rise is announced
    // once. A jump from 1 to 3 sends just Third.
    if (const int count = Running()->GetStarCount(); current < static_cast<float>(count)) {
        current = static_cast<float>(count);
        onStarGet->Invoke(static_cast<StarType>(count));
    }
}

void ScoreBarNotch::Fields(FieldList& fields) {
    fields("star", star);
}

void ScoreBarNotch::OnCreate() {
    rect = GetComponent<Rect>();
}

void ScoreBarStar::Fields(FieldList& fields) {
    fields("starType", starType);
}

void ScoreBarStar::OnCreate() {
    anim = GetComponent<ClipPlayer>();
    image = GetComponent<Image>();
    // Remembers the name of the clip set on the player, which OnStarGet plays later.
    state = anim->clip.Name();
    ScoreBar::onStarGet->Add(*this, &ScoreBarStar::OnStarGet);
}

void ScoreBarStar::OnEnable() {
    // Without a running session the star stays at scale 0 and so out of sight; Refresh brings it
    // back to full size.
    Owner().SetLocalScale(0);
    if (!Running()) return;
    filled = Running()->GetStarCount() >= static_cast<int>(starType);
    Refresh();
}

void ScoreBarStar::Refresh() {
    image->SetEnabled(filled);
    Owner().SetLocalRotation(0);
    Owner().SetLocalScale(1);
}

void ScoreBarStar::OnStarGet(StarType star) {
    // Every star up to the announced one reacts, so an event for Second also lights First if it
    // was still dark. A star that is not active may skip the event, because OnEnable reads the
    // star count afresh.
    if (starType > star || !Owner().ActiveInTree()) return;
    // A star that is already lit does not play its clip again.
    if (!filled) {
        image->SetEnabled(true);
        anim->SetEnabled(true);
        anim->Play(state);
    }
    filled = true;
}

void ScoreCounter::OnCreate() {
    label = GetComponent<Label>();
}

void ScoreCounter::OnEnable() {
    if (Running()) current = static_cast<float>(Running()->GetScore());
}

void ScoreCounter::OnUpdate() {
    if (!Running()) return;
    target = static_cast<float>(Running()->GetScore());
    // With a third star at 3000 and a frame of 0.02 s the step is 3000 * 0.3 * 0.02 = 18 points.
    // Unscaled time keeps the count running at the same pace when game time is slowed. If the
    // third-star score is 0 the step is 0 too.
    const float step = Time::UnscaledDelta() * static_cast<float>(Running()->design.thirdStarScore) * countingRate;
    current = MoveTowards(current, target, step);
    label->text = std::to_string(static_cast<int>(std::lround(current)));
}

void ScoreEffect::Fields(FieldList& fields) {
    AnimationEffect::Fields(fields);
    fields("label", label);
}

void ScoreEffect::ShowScore(Vec2, int, ItemColor, float, const Ref<ScoreEffect>&) {}

// Creates an effect from `reference`, or from a default template that is looked up on first need
// and kept in mainReference. When neither is there, nothing is shown.
void ScoreEffect::Emit(Vec2 position, const std::string& score, ItemColor color, float scale,
                       Ref<ScoreEffect> reference) {
    if (!reference) {
        if (!mainReference) mainReference = Velmora::GameCore::Content::GetTemplate<ScoreEffect>();
        reference = mainReference;
    }
    if (!reference) return;
    const Ref<ScoreEffect> effect = Velmora::GameCore::Content::Emit(reference);
    SceneObject& object = effect->Owner();
    if (FieldAssistant::main) object.SetParent(FieldAssistant::main->sceneFolder, false);
    object.SetPosition(position);
    object.SetLocalScale(scale);
    // Other colours leave the effect painted as its template is.
    if (ItemColorUtils::IsPhysicalColor(color)) effect->Repaint(color);
    effect->SetScore(score);
    effect->Play();
}

void ScoreEffect::SetScore(const std::string& score) const {
    label->text = score;
}

void ScoreStar::Fields(FieldList& fields) {
    fields("starType", starType)("fromCurrentScore", fromCurrentScore);
    fields("star1", star1)("star2", star2)("star3", star3);
}

void ScoreStar::OnCreate() {
    anim = GetComponent<ClipPlayer>();
}

void ScoreStar::OnEnable() {
    star1->SetActive(GetStar(StarType::First));
    star2->SetActive(GetStar(StarType::Second));
    star3->SetActive(GetStar(StarType::Third));
}

bool ScoreStar::GetStar(StarType star) {
    int threshold = 0;
    int score = 0;
    // The flag picks the source: the score of the level being played, or the best score kept for
    // the selected level, which counts as 0 without a profile.
    if (fromCurrentScore && Running()) {
        threshold = StarScore(Running()->design, star);
        score = Running()->GetScore();
    } else if (!fromCurrentScore && LevelDesign::selected->has_value()) {
        const LevelDesign& design = LevelDesign::selected->value();
        threshold = StarScore(design, star);
        score = CurrentUser::main ? CurrentUser::main->GetScore(design.number) : 0;
    }
    filled = threshold <= score;
    if (anim) anim->SetEnabled(filled);
    return filled;
}

void ScoreStarPlaceholder::Fields(FieldList& fields) {
    fields("star", star)("length", length)("minGap", minGap);
}

// Works from the third star back, because each marker's limit depends on the one after it. Shares
// of 0.9, 0.95 and 1 with a gap of 0.1 become 0.8, 0.9 and 1: the second is held to 1 - 0.1, then
// the first to 0.9 - 0.1. No share falls below 0, so markers may still meet at the start of the
// bar when the gaps do not fit.
float ScoreStarPlaceholder::Share(const LevelDesign& design, StarType star, float minGap) {
    if (design.thirdStarScore <= 0 || star == StarType::None) return 0;
    std::array<float, 3> shares{};
    for (int i = 0; i < 3; ++i) {
        const int score = StarScore(design, static_cast<StarType>(i + 1));
        shares[i] = Clamp01(static_cast<float>(score) / static_cast<float>(design.thirdStarScore));
    }
    // The third star ends the bar; the others give way towards its start.
    for (int i = 1; i >= 0; --i) shares[i] = std::max(std::min(shares[i], shares[i + 1] - minGap), 0.0f);
    return shares[static_cast<int>(star) - 1];
}

void ScoreStarPlaceholder::OnCreate() {
    rect = GetComponent<Rect>();
}

void ScoreStarPlaceholder::OnEnable() {
    if (!Running()) return;
    // Share works in fractions of the bar, so the gap is converted first: 24.4 units on a bar of
    // 244 make 0.1.
    const float gap = length > 0 ? minGap / length : 0;
    Owner().SetLocalPosition({Share(Running()->design, star, gap) * length, 0});
}

void ScoreStarFromMemory::Fields(FieldList& fields) {
    fields("oneStar", oneStar)("twoStar", twoStar)("threeStar", threeStar)("level", level);
}

void ScoreStarFromMemory::OnCreate() {
    image = GetComponent<Image>();
    srenderer = GetComponent<Sprite>();
}

int ScoreStarFromMemory::HowManyStars(int level) {
    // Before the level assistant or the profile exists, a level simply shows no stars.
    if (!LevelAssistant::main || !CurrentUser::main) return 0;
    const std::optional<LevelDesign> design = LevelAssistant::main->GetDesign(level);
    if (!design) return 0;
    return StarsEarned(*design, CurrentUser::main->GetScore(level));
}

void ScoreStarFromMemory::Resresh() const {
    const int count = HowManyStars(level);
    // No stars means an empty picture. The image is then disabled as well, while the sprite just
    // receives the empty picture.
    const Picture shown = count == 3 ? threeStar : count == 2 ? twoStar : count == 1 ? oneStar : Picture{};
    if (image) {
        image->SetEnabled(static_cast<bool>(shown));
        image->picture = shown;
    }
    if (srenderer) srenderer->picture = shown;
}
