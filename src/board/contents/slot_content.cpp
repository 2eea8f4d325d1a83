/*
 * Runs the life of whatever sits in a cell, from setup through hits to removal. `Hit` asks
 * `TakesHit`, then takes a layer or starts `_Destroying`, which announces the content through a
 * project event. Contents that called `ReactToNeighbours` hear that event and may have their own
 * cells hit in turn, so one hit can spread. `context` keeps the cause of the last hit for the
 * sounds and the neighbour rules, and `destroying` stops further hits.
 */
#include "board/contents/slot_content.h"

#include <pugixml.hpp>

#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/bindings/set_sprite_color.h"
#include "board/effects/effect.h"
#include "core/random/picks.h"
#include "engine/data/fields.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

Routine IDestroyable::Destroying() {
    // `IDestroyable` is a separate base, so this casts across to the content it is mixed into. A
    // reference cast throws `std::bad_cast` if the object is not an `ISlotContent`.
    auto& content = dynamic_cast<ISlotContent&>(*this);
    content.PlayHitSound("Destroying");
    co_await content.PlayClipAndWait("Destroying");
}

void ISlotContent::Fields(FieldList& fields) {
    fields("shortName", shortName)("destroyingEffect", destroyingEffect);
}

void ISlotContent::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    sound = GetComponent<ContentSound>();
    Play("Awake");
}

void ISlotContent::OnKill() {
    BoardLock::ReleaseAll(*this);
    // The list is emptied before the walk, so nothing that happens during a removal can change the
    // vector being read.
    for (EventBase* event : std::exchange(subscriptions, {})) event->Remove(*this);
    ILiveContent::OnKill();
}

void ISlotContent::OnDestroy() {
    Detach();
}

void ISlotContent::Detach() {
    if (slot) slot->DetachContent(this);
}

Names ISlotContent::GetSoundNames() const {
    Names names = EventNames();
    if (CanBePressed()) names.insert(names.end(), {"Unpress", "Press"});
    return names;
}

Names ISlotContent::GetAnimationNames() const {
    Names names = EventNames();
    // Inserted after "Awake", which `EventNames` puts first.
    if (dynamic_cast<const IDefaultSlotContent*>(this))
        names.insert(names.begin() + 1, {"AwakeFromTop", "AwakeFromBottom", "AwakeFromLeft", "AwakeFromRight"});
    if (CanBePressed()) names.insert(names.end(), {"Unpress", "Press", "Pressed"});
    return names;
}

Names ISlotContent::EventNames() const {
    Names names{"Awake", "Flashing"};
    if (destroyable()) names.emplace_back("Destroying");
    if (destroyable() && layered()) names.emplace_back("LayerDown");
    return names;
}

bool ISlotContent::CanBePressed() const {
    return (colored() != nullptr) && ItemColorUtils::IsColored(colored()->color());
}

// The first call fixes the answers for good. It must not come from a constructor, where the
// derived part does not exist yet and a null would be kept.
const ISlotContent::Cached& ISlotContent::FindCapabilities() const {
    auto* self = const_cast<ISlotContent*>(this);  // NOLINT(*-const-cast): cached for contents that are not const
    cached = {dynamic_cast<IColored*>(self), dynamic_cast<ILayered*>(self), dynamic_cast<IDestroyable*>(self), true};
    return cached;
}

void ISlotContent::Setup(const Ref<Slot>& cell) {
    Owner().SetParent(cell->Owner(), false);
    // Position and scale are local to the parent, so they are set after it.
    Owner().SetLocalPosition(Vec2(0));
    Owner().SetLocalScale(1);
    slot = cell;
    cell->AttachContent(this);
}

void ISlotContent::Repaint(const Ref<ISlotContent>& content, ItemColor color) {
    if (!content || !content->colored()) return;
    content->colored()->SetColor(color);
    // The pictures take the given colour even where `SetColor` ignores it. That is how a `Pearl`
    // shows a chain's colour and stays universal.
    SetSpriteColor::SetAll(content->Owner(), color);
}

ItemColor ISlotContent::RandomLevelColor() {
    return Utils::GetRandom(SessionInfo::current->colorMask.values());
}

void ISlotContent::Flashing() {
    Play("Flashing");
    // Removed first, so that a hint shown twice leaves one handler.
    Project::onSwapSuccess.Remove(*this, &ISlotContent::StopFlashing);
    Listen(Project::onSwapSuccess, &ISlotContent::StopFlashing);
    ShowTouchGuide(true);
}

void ISlotContent::StopFlashing() {
    if (animator) animator->Complete("Flashing");
    Project::onSwapSuccess.Remove(*this, &ISlotContent::StopFlashing);
    ShowTouchGuide(false);
}

void ISlotContent::ShowTouchGuide(bool shown) {
    if (const Ref<SceneObject> guide = Owner().Find("TouchGuide")) guide->SetActive(shown);
}

bool ISlotContent::TakesHit(const HitContextPtr& hit) const {
    if (!isActiveContent() || destroying || (oncePerContext && hit && hit == context)) return false;
    const Ref<LevelRule>& rule = SessionInfo::current->rule;
    // A content made at date 5 refuses hits while `matchDate` is 5 and takes them from 6 on. The
    // default of -1 can be hit from date 0.
    return rule && birthDate < rule->matchDate;
}

int ISlotContent::Hit(const HitContextPtr& hit) {
    if (!TakesHit(hit)) return 0;
    // Stored only after `TakesHit`, which compares the new hit with the previous context.
    context = hit;
    // Layer 2 drops to 1 and pays the layer reward; layer 1 drops to 0 and goes on to the
    // destruction below.
    if (ILayered* layers = layered(); layers && --layers->layer > 0) {
        layers->OnChangeLayer(layers->layer);
        return layers->destroyLayerReward();
    }
    if (!destroyable()) return 0;
    StartRoutine(_Destroying());
    return destroyable()->destroyReward();
}

Routine ISlotContent::_Destroying() {
    slot->OnUnpress();
    // Set before `Announce`, so that if a neighbour hit in answer strikes back, `TakesHit` refuses
    // it and the two cannot go on hitting each other.
    destroying = true;
    Project::onChipCrush();
    OnStartDestroying();
    Announce();
    co_await NextFrame();
    {
        // Holds the board for this block only: the lock is gone before the content is detached and
        // the closing events go out.
        const BoardLock lock(*this);
        PlayEffect(destroyingEffect);
        co_await StartRoutine(destroyable()->Destroying());
    }
    OnEndDestroying();
    Detach();
    // Sent after the cell is cleared but before `Kill`, so listeners still receive the content
    // itself.
    Project::onSlotContentDestroyed(*this);
    Project::onSomeContentDestroyed();
    Kill();
}

void ISlotContent::Hide() {
    destroying = true;
    // Also stops a destroy sequence under way, so its remaining steps and events do not follow.
    StopAllRoutines();
    Kill();
}

void ISlotContent::Serialize(pugi::xml_node /*element*/) const {}

void ISlotContent::Deserialize(pugi::xml_node /*element*/, SlotContent& /*entry*/) const {}

void ISlotContent::Play(std::string_view name) {
    PlayClip(name);
    PlaySound(name);
}

void ISlotContent::PlayClip(std::string_view name) const {
    if (animator) animator->Play(name);
}

Wait ISlotContent::PlayClipAndWait(std::string_view name) const {
    // Without an animator the wait is already over, so a routine that awaits it does not hang.
    return animator ? animator->PlayAndWait(name) : Until([] { return true; });
}

void ISlotContent::PlaySound(std::string_view name) const {
    if (sound) sound->Play(name);
}

void ISlotContent::PlayHitSound(std::string_view name) {
    if (!HasReason(context, HitReason::BombExplosion)) PlaySound(name);
}

void ISlotContent::PlayEffect(const Ref<IEffect>& reference) {
    ShowEffect(IEffect::Emit(reference, Position()));
}

void ISlotContent::PlayEffect(const Ref<ObjectPool>& pool) {
    ShowEffect(IEffect::Borrow(pool, Position()));
}

void ISlotContent::ShowEffect(const Ref<IEffect>& effect) {
    if (!effect) return;
    if (colored()) effect->Repaint(colored()->color());
    // Comes after the repaint, so an override can still change the colour.
    OnCreateDestroyingEffect(*effect);
    effect->Play();
}

void ISlotContent::Announce() {
    Project::onSlotContentPrepareToDestroy(*this);
}

void ISlotContent::ReactToNeighbours(NeighbourRule rule) {
    // A rule can switch this on but never off, and it then holds for all hits on the content, not
    // just those from neighbours.
    oncePerContext |= rule.oncePerContext;
    Project::onSlotContentPrepareToDestroy.Add(*this, [this, rule = std::move(rule)](ISlotContent& destroyed) {
        // The hit goes to the cell, not straight to this content. `Accepts` has already refused a
        // listener without a slot, so `slot` is set here.
        if (rule.Accepts(*this, destroyed)) slot->HitAndScore(rule.passesContext ? destroyed.context : nullptr);
    });
    subscriptions.push_back(&Project::onSlotContentPrepareToDestroy);
}
