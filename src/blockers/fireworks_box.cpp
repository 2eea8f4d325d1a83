/*
 * Runs a box of fireworks that are lit one hit at a time and fly off when the last is lit.
 * FireworksBox::Hit lights a ColorFireworkObject and passes the hit to the base block once none is
 * unlit. Destroying then makes an EmitFireworkEffect for the fireworks, gives it a target cell and
 * launches it. In flight it chases the guide that FireworkPath moves along a curve, and on arrival
 * it strikes the cells around its target.
 */
#include "blockers/fireworks_box.h"

#include <fmt/core.h>
#include <cmath>
#include <pugixml.hpp>

#include "board/bindings/content_sound.h"
#include "board/bindings/set_sprite_color.h"
#include "board/effects/effect.h"
#include "board/field_assistant.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"
#include "rules/level_rule.h"

namespace {

constexpr float burstDelay = 2;  // seconds of the box's clip before it bursts
constexpr float closeEnough = 0.01f;

/// The direction in which an object with that rotation points its top.
Vec2 Up(float degrees) {
    // A rotation of 0 gives (0, 1), straight up, and 90 gives (-1, 0), to the left, so angles grow
    // anticlockwise.
    const float radians = Radians(degrees);
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

// ---- A firework on the box

void ColorFireworkObject::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields("color", color)("activeRenderer", activeRenderer)("colorFireworkRenderer", colorFireworkRenderer);
}

void ColorFireworkObject::OnCreate() {
    audioSource = Owner().GetComponent<ContentSound>();
    if (colorFireworkRenderer) setSpriteColor = colorFireworkRenderer->GetComponent<SetSpriteColor>();
    // Repeated here because the colour read from the data could not be shown before setSpriteColor
    // was found.
    Repaint(color);
}

void ColorFireworkObject::SetActive(bool enable) {
    active = enable;
    if (activeRenderer) activeRenderer->SetActive(enable);
    if (colorFireworkRenderer) colorFireworkRenderer->SetActive(!enable);
    if (enable && audioSource) audioSource->Play("Lit");
}

void ColorFireworkObject::Repaint(ItemColor next) {
    color = next;
    // The colour is kept in any case, but an unsupported one leaves the picture as it was.
    if (setSpriteColor && FireworksBox::IsSupportColor(next)) setSpriteColor->SetColor(next, true);
}

// ---- The guide

void FireworkPath::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields("followObject", followObject)("angleSpeed", angleSpeed)("angleSpeedCurve", angleSpeedCurve);
    fields("forwardSpeed", forwardSpeed)("timeScaleCruve", timeScaleCruve)("duration", duration);
}

void FireworkPath::Play(const Ref<SceneObject>& target) {
    // Decided once at the start, so the guide bends the same way for the whole flight.
    isGoToUpper = Owner().Position().y < target->Position().y;
    endPosition = target->Position();
    StartRoutine(Path());
}

Routine FireworkPath::Path() {
    SceneObject& guide = followObject ? *followObject : Owner();
    // The speeds and curves alone shape the way, and nothing in the loop steers towards the
    // target. Only the line after it brings the guide there, so the duration must be over before
    // the firework can arrive by the guide.
    for (curTime = 0; curTime < duration; curTime += Time::Delta()) {
        const float u = curTime / duration;
        const float turn = angleSpeed * angleSpeedCurve.Evaluate(u) * Time::Delta();
        guide.SetRotation(guide.Rotation() + (isGoToUpper ? -turn : turn));
        guide.SetPosition(guide.Position() +
                          Up(guide.Rotation()) * (forwardSpeed * Time::Delta() * timeScaleCruve.Evaluate(u)));
        co_await NextFrame();
    }
    guide.SetPosition(endPosition);
}

// ---- A firework in flight

void EmitFireworkEffect::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields("destroyEffect", destroyEffect)("launchClip", launchClip)("speed", speed)("speedCurve", speedCurve);
    fields("root", root)("fireworkRenderer", fireworkRenderer)("fireworkPath", fireworkPath);
    fields("playOnAwake", playOnAwake)("killOnComplete", killOnComplete)("delay", delay);
}

void EmitFireworkEffect::OnStart() {
    // A firework that was launched before its start must not fly twice.
    if (playOnAwake && !isStarted) Launch();
}

void EmitFireworkEffect::Launch(float wait) {
    delay = wait;
    isStarted = true;
    StartRoutine(Fly());
}

Routine EmitFireworkEffect::Fly() {
    co_await Seconds(delay);
    // Without a target the flight ends here with no strike, so SetTarget has to come before the
    // delay is over.
    if (!target) co_return;
    if (launchClip) launchClip->Play("Launch");
    if (const Ref<ContentSound> sound = Owner().GetComponent<ContentSound>()) sound->Play("Launch");
    if (fireworkPath) fireworkPath->Play(target->Owner());
    SceneObject& moved = root ? *root : Owner();
    const SceneObject& shown = fireworkRenderer ? *fireworkRenderer : moved;
    const Vec2 end = target->Position();
    // Arrival is judged by the picture, while the root is what moves, so the picture must be
    // carried along by the root.
    for (float t = 0; Distance(end, shown.Position()) > closeEnough; t += Time::Delta()) {
        const Vec2 guide = fireworkPath ? fireworkPath->Current() : end;
        // The curve covers the first second, and after that its end value holds: at t = 2.5 it is
        // still read at 1.
        const float step = speed * speedCurve.Evaluate(std::clamp(t, 0.0f, 1.0f)) * Time::Delta();
        const Vec2 away = guide - moved.Position();
        // The angle of atan2 is 0 to the right, but a rotation of 0 points up, hence the 90
        // degrees less. A guide to the right gives 0 - 90 = -90, which turns the top to the right.
        // On the guide itself there is no direction, and the rotation stays.
        if (Length(away) > 1e-4f) moved.SetRotation(Degrees(std::atan2(away.y, away.x)) - 90);
        moved.SetPosition(MoveTowards(moved.Position(), guide, step));
        co_await NextFrame();
        if (!target) co_return;
    }
    Strike();
}

void EmitFireworkEffect::Strike() {
    // The target and its eight neighbours, less those off the board or inactive: a target in the
    // corner of a full board strikes 4 cells.
    std::vector<Ref<Slot>> struck;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            if (const Ref<Slot>& cell = Slot::HasSlot(target->position + int2{x, y}); cell && cell->isActiveSlot)
                struck.push_back(cell);
    // One context for the whole strike lets a blocker on several cells tell that it is the same
    // hit, as the potion rack does.
    const HitContextPtr hit = HitContext::Make(struck, HitReason::PointExplosion, 0);
    for (const Ref<Slot>& cell : struck) cell->HitAndScore(hit);
    if (const Ref<LevelRule> rule = LevelRule::Current()) rule->SetMode(PlayingMode::Matching);

    complete = true;
    if (!killOnComplete) return;
    // Runs before Destroy, which ends this object.
    if (const Ref<IEffect> effect = IEffect::Emit(destroyEffect, target->Position())) effect->Play();
    Owner().Destroy();
}

// ---- The box

void FireworksBox::Fields(FieldList& fields) {
    IBigBlock::Fields(fields);
    fields("boxRenderer", boxRenderer)("boxSprites", boxSprites)("fireworks", fireworks)("emitEffect", emitEffect);
    fields("emitIntervalTime", emitIntervalTime)("destroyEffect", destroyEffect);
}

void FireworksBox::Initialize() {
    IBigBlock::Initialize();
    ReactToNeighbours({.colorBombs = false, .passesContext = false, .when = [this](const ISlotContent& chip) {
                           const ItemColor color = chip.colored()->color();
                           // Refuses a gem whose colour has no firework left to light. The colour
                           // is kept for Hit, which uses it when it gets no context.
                           if (!FindUnlit(color)) return false;
                           targetColor = color;
                           return true;
                       }});
}

bool FireworksBox::IsSupportColor(ItemColor color) {
    return Utils::Has(SupportColors, color);
}

// Unknown, the value for a call with no argument, matches any colour.
Ref<ColorFireworkObject> FireworksBox::FindUnlit(ItemColor color) const {
    for (const Ref<ColorFireworkObject>& firework : fireworks)
        if (firework && !firework->Active() && (ItemColorUtils::IsUnknown(color) || firework->Color() == color))
            return firework;
    return {};
}

// Empty entries are not counted, or the box could never come to zero.
int FireworksBox::UnlitCount() const {
    return static_cast<int>(
        std::ranges::count_if(fireworks, [](const auto& firework) { return firework && !firework->Active(); }));
}

void FireworksBox::ShowBox() {
    const bool someLit = UnlitCount() < std::ssize(fireworks);
    // Picture 0 is the box with nothing lit and picture 1 the one with something lit. If the
    // needed picture is not in the list, the old one stays.
    if (boxRenderer && std::ssize(boxSprites) > (someLit ? 1 : 0)) boxRenderer->SetPicture(boxSprites[someLit ? 1 : 0]);
}

void FireworksBox::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    for (int i = 0; i < std::ssize(fireworks); ++i)
        if (fireworks[i]) fireworks[i]->SetActive(info[fmt::format("lit_{}", i)].Bool());
    ShowBox();
}

int FireworksBox::Hit(const HitContextPtr& hit) {
    // A hit that the box would refuse lights nothing, or the box would stand for ever with all its fireworks lit.
    if (!TakesHit(hit)) return 0;
    Ref<ColorFireworkObject> lit;
    // With no context the hit comes from a gem and lights its colour. A point or bomb explosion
    // lights the first one left of any colour, and other reasons light nothing.
    if (!hit)
        lit = FindUnlit(targetColor);
    else if (hit->reason == HitReason::PointExplosion ||
             (hit->reason == HitReason::BombExplosion && !hit->group.empty()))
        lit = FindUnlit();
    if (!lit) return 0;

    lit->SetActive(true);
    Play("Hit");
    ShowBox();
    // Until the last firework is lit the box reports 0 and the base block does not hear of the
    // hit.
    return UnlitCount() == 0 ? IBigBlock::Hit(hit) : 0;
}

Routine FireworksBox::Destroying() {
    PlaySound("Destroying");
    PlayClip("Destroying");
    co_await Seconds(burstDelay);
    ExplodeEffect();

    // Read after the wait, so the targets are cells active at the burst. Nothing below suspends
    // the routine, so the reference stays good for as long as it is used.
    const std::vector<Ref<Slot>>& cells = Slot::allActive->values();
    if (cells.empty()) co_return;
    const std::vector<int> drawn = RandomExtensions::GetRandomInt(0, static_cast<int>(cells.size()), 8);
    std::vector<Ref<EmitFireworkEffect>> flights;
    for (int i = 0; i < std::ssize(fireworks); ++i) {
        if (!fireworks[i] || !emitEffect) continue;
        // The first remainder uses the draws again when there are more fireworks than draws: with
        // 8 drawn, the ninth takes the first one's cell.
        const Ref<Slot>& target = cells[drawn[i % drawn.size()] % cells.size()];
        SceneObject& firework = fireworks[i]->Owner();
        firework.SetActive(false);
        // Made in the scene folder and not under the box, since the flights go on after this
        // routine has ended.
        const Ref<SceneObject> made = Instantiate(*emitEffect, FieldAssistant::main->sceneFolder);
        made->SetPosition(firework.Position());
        made->SetRotation(firework.Rotation());
        made->SetLocalScale(1);
        const Ref<EmitFireworkEffect> flight = made->GetComponent<EmitFireworkEffect>();
        if (!flight) continue;
        flight->SetTarget(target);
        flights.push_back(flight);
    }
    // Launched one after another: with an interval of 0.2 s the waits are 0, 0.2 and 0.4. The
    // index runs over the flights made, so a skipped firework leaves no gap.
    for (int i = 0; i < std::ssize(flights); ++i) flights[i]->Launch(emitIntervalTime * static_cast<float>(i));
}

void FireworksBox::ExplodeEffect() {
    if (const Ref<IEffect> burst = IEffect::Emit(destroyEffect, Middle())) burst->Play();
}

void FireworksBox::Serialize(pugi::xml_node element) const {
    for (int i = 0; i < std::ssize(fireworks); ++i)
        if (fireworks[i] && fireworks[i]->Active()) Xml::Set(element, fmt::format("lit_{}", i).c_str(), 1);
}

void FireworksBox::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    // The attribute's presence is what counts, because only lit fireworks are saved.
    for (int i = 0; i < std::ssize(fireworks); ++i)
        if (const std::string key = fmt::format("lit_{}", i); element.attribute(key.c_str()) != nullptr)
            entry[key].SetBool(true);
}
