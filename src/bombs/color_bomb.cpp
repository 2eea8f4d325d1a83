/*
 * Decides what a colour bomb strikes and hands the strike to an effect. Being destroyed and being
 * swapped both end in `Mixing`, which settles the colour, gathers the cells and filters them, then
 * takes one of two ways: `MixWithChip` for a strike of one colour, `SuperMix` for two colour
 * bombs. The hits themselves come from the effect, and these routines wait until it reports
 * completion or is gone. Meanwhile `isActiveSlot` is off on the cells to be struck, and
 * `CakeMixEffect::StrikeAll` turns it on again just before each hit. The coloured variants at the
 * end differ in where they keep their colour.
 */
#include "bombs/color_bomb.h"

#include <pugixml.hpp>

#include "board/bindings/content_animator.h"
#include "board/contents/colored.h"
#include "board/level/slot_settings.h"
#include "bombs/color_bomb_effects.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"

namespace {

// `Unknown` stands for "no colour" here. A plain `NodeBomb` is not `IColored`, and `NodeGrayBomb`
// reports `Unknown` on purpose, so for both `Mixing` goes on to look at the partner.
ItemColor ColorOf(const IChip& chip) {
    const auto* colored = dynamic_cast<const IColored*>(&chip);
    return colored ? colored->color() : ItemColor::Unknown;
}

bool IsPhysical(ItemColor color) {
    return ItemColorUtils::IsPhysicalColor(color);
}

/// A colour bomb ignores what it cannot reach: contents that never match, gems behind a numbered lock, and cells held
/// by a modifier.
bool IsReachable(const Ref<Slot>& cell) {
    const Ref<ISlotContent> content = cell->GetCurrentContent();
    return !content.Is<ICannotMatch>() && !content.Is<IBeyondColorBomb>() && !cell->GetModifier<IModifierBlockChip>();
}

/// Nor does it strike a coloured block that holds no chip, or a content that neither swaps nor matches.
bool IsStruck(const Ref<Slot>& cell) {
    const Ref<ISlotContent> content = cell->GetCurrentContent();
    const Ref<IBlock> block = content.As<IBlock>();
    const bool blockOk = !block || block->CanItContainChip() || !content.Is<IColored>();
    return blockOk && !(content.Is<ICannotSwap>() && content.Is<ICannotMatch>());
}

}  // namespace

void NodeBomb::Fields(FieldList& fields) {
    IChip::Fields(fields);
    fields("mixingPriority", mixingPriority)("awakeEffect", awakeEffect)("mixEffects", mixEffects)(
        "mixEffectVFXVersion", mixEffectVFXVersion)("superMixEffects", superMixEffects)("superMixVFXVersion",
                                                                                        superMixVFXVersion);
}

void NodeBomb::Explode() {
    if (slot) slot->HitAndScore();
}

// `Mixing` starts the clip "Destroying" and may return before it ends, so the chip stays until the
// animator has stopped.
Routine NodeBomb::Destroying() {
    co_await Mixing(nullptr);
    while (animator && animator->IsPlaying()) co_await NextFrame();
}

// The version is the index into the list: `Version1` is 0 and takes the first template, `Version3`
// is 2 and takes the third.
Ref<IEffect> NodeBomb::GetMixEffect() const {
    return Utils::Get(mixEffects, static_cast<int>(mixEffectVFXVersion));
}

Ref<IEffect> NodeBomb::GetSuperMixEffect() const {
    return Utils::Get(superMixEffects, static_cast<int>(superMixVFXVersion));
}

// For a strike of one colour `targetColor` must be set before this call, as `Mixing` does.
std::vector<Ref<Slot>> NodeBomb::GetTargets(const Pin<IChip>& second) {
    if (second && dynamic_cast<NodeBomb*>(second.Get()))
        return Utils::Where(*Slot::allActive,
                            [](const Ref<Slot>& cell) { return cell->GetCurrentContent().Is<IDestroyable>(); });
    return Utils::Where(*Slot::allActive, [this](const Ref<Slot>& cell) { return cell->color() == targetColor; });
}

// The colour comes from the first that has a physical one: this bomb, the partner, then a random
// colour of the level. A plain bomb swapped onto a red gem has none itself and takes red;
// destroyed alone, it has no partner to ask and gets a random one.
Routine NodeBomb::Mixing(Pin<IChip> second) {
    Play("Destroying");
    const Ref<Slot> own = slot;
    // Kept now, because the partner may have left its slot by the time the strike is over, and the
    // slot's flag still has to be set back then.
    const Ref<Slot> partner = second ? second->slot : Ref<Slot>{};
    targetColor = ColorOf(*this);
    if (!IsPhysical(targetColor) && second) targetColor = ColorOf(*second);
    if (!IsPhysical(targetColor)) targetColor = ISlotContent::RandomLevelColor();

    std::vector<Ref<Slot>> targets = GetTargets(second);
    const bool twoColorBombs = second && (dynamic_cast<NodeBomb*>(second.Get()) != nullptr);
    if (twoColorBombs)
        std::erase(targets, partner);
    else
        targets = Utils::Where(targets, IsReachable);
    // A `ColoredNodeBomb` can match its own target colour, so its cell has to be taken out
    // explicitly.
    std::erase(targets, own);

    if (!second) {
        co_await MixWithChip(std::move(targets), nullptr, {});
        co_return;
    }
    if (twoColorBombs) {
        co_await SuperMix(second);
        co_return;
    }

    // Stays empty when the partner is a plain gem. The effect then turns no cell into a bomb and
    // merely strikes them.
    Ref<IChip> bombReference;
    if (dynamic_cast<IBomb*>(second.Get()) && second->original) bombReference = second->original->GetComponent<IChip>();
    if (partner) partner->isActiveSlot = false;
    // Has to be asked before the next line, which moves `targets` away.
    const bool partnerIsTarget = Utils::Has(targets, partner);
    co_await MixWithChip(std::move(targets), second, bombReference);
    // A partner of another colour is spared, and must take hits again.
    if (partner && !partnerIsTarget) partner->isActiveSlot = Slot::allActive->Get(partner->position) == partner;
}

Routine NodeBomb::SuperMix(Pin<IChip> second) {
    const Ref<IEffect> emitted = IEffect::Emit(GetSuperMixEffect(), slot->Position());
    const Pin<CakeSuperMixEffect> effect = emitted ? emitted->GetComponent<CakeSuperMixEffect>() : nullptr;
    if (!effect) co_return;
    if (IsPhysical(targetColor)) effect->Repaint(targetColor);
    // A partner that is no longer in a slot leaves this bomb's own cell as the second position.
    effect->Play(slot->position, second->slot ? second->slot->position : slot->position);
    // The second condition keeps this routine from waiting forever on an effect that was killed
    // before it completed. Completion is reported before the effect's last animations end, so the
    // board need not wait for those.
    co_await Until([effect] { return effect->IsComplete() || !effect->IsAlive(); });
}

Routine NodeBomb::MixWithChip(std::vector<Ref<Slot>> targets, Pin<IChip> second, Ref<IChip> bombReference) {
    if (second && second->slot) second->slot->isActiveSlot = false;
    const HitContextPtr context = HitContext::Make(targets, HitReason::PointExplosion, 0);
    // The filter runs before the flags are cleared: a cell dropped here is not in the list that
    // `StrikeAll` later reactivates, so it must not be switched off either.
    targets = Utils::Where(targets, IsStruck);
    for (const Ref<Slot>& cell : targets) cell->isActiveSlot = false;

    const Ref<IEffect> emitted = IEffect::Emit(GetMixEffect(), slot->Position());
    const Pin<CakeMixEffect> effect = emitted ? emitted->GetComponent<CakeMixEffect>() : nullptr;
    if (!effect) {
        // Without a look, the cells are struck at once.
        for (const Ref<Slot>& cell : targets) cell->isActiveSlot = true;
        // With a pause of 0 the cells are hit in one go. No cell has been turned into a bomb on
        // this path; `bombReference` still decides the reason given for the hits.
        co_await CakeMixEffect::StrikeAll(bombReference, targets, 0);
        co_return;
    }
    if (IsPhysical(targetColor)) effect->Repaint(targetColor);
    effect->Play(bombReference, targetColor, targets, context);
    co_await Until([effect] { return effect->IsComplete() || !effect->IsAlive(); });
}

// ---- The variants with a colour

void ColoredNodeBomb::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    ISlotContent::Repaint(this, info["color"].ItemColor);
}

void ColoredNodeBomb::OnSetup(Slot& /*cell*/) {
    // A colour already set is kept; a random one is drawn just for a bomb that has no physical
    // colour yet.
    ISlotContent::Repaint(this, IsPhysical(color()) ? color() : ISlotContent::RandomLevelColor());
}

void ColoredNodeBomb::Serialize(pugi::xml_node element) const {
    SaveColor(element, color());
}

void ColoredNodeBomb::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    RestoreColor(element, entry);
}

void NodeGrayBomb::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    ISlotContent::Repaint(this, info["color"].ItemColor);
}

void NodeGrayBomb::OnSetup(Slot& /*cell*/) {
    // The test reads the hidden field, since `color()` is always `Unknown` here and would lead to
    // a new random colour each time.
    if (!IsPhysical(targetColor)) ISlotContent::Repaint(this, ISlotContent::RandomLevelColor());
}

void NodeGrayBomb::Serialize(pugi::xml_node element) const {
    // Saves the hidden colour; `color()` would store `Unknown`.
    SaveColor(element, targetColor);
}

void NodeGrayBomb::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    RestoreColor(element, entry);
}

// Replaces the colour that `Mixing` has just chosen, so that the choice of cells and the later
// repaint of the effect both follow the hidden one. With red hidden and a blue gem as partner,
// `Mixing` first takes blue, this puts red in its place, and the blue partner is not among the
// targets.
std::vector<Ref<Slot>> NodeGrayBomb::GetTargets(const Pin<IChip>& second) {
    NodeBomb::targetColor = targetColor;
    return NodeBomb::GetTargets(second);
}
