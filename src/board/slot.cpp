/*
 * Links the cells of the board, moves contents between them and passes hits and presses on to what
 * a cell holds. `InitializeAll` expects the cells to be in `all` already; it links them, then sets
 * up the falling rule, and from then on `GravityReaction` hands chips from cell to cell through
 * `SetChip`. Neighbour links, falling targets and the active flag are stored values, so a change
 * of the board shows in them only after they are computed again.
 */
#include "board/slot.h"

#include <pugixml.hpp>

#include "board/bindings/content_animator.h"
#include "board/bindings/set_sprite_color.h"
#include "board/chip_physic.h"
#include "board/contents/slot_generator.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "engine/draw/box_collider.h"
#include "rules/host/level_host.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

// The rule is tested before its mode is read, since a session may have none. A held `BoardLock`
// stops falling on the whole board at once.
bool MayChipsFall() {
    const SessionInfo& session = *SessionInfo::current;
    return session.isPlaying && session.rule && session.rule->GetMode() == PlayingMode::Gravity && !BoardLock::IsHeld();
}

/// By value, since a hit may add or remove modifiers.
int HitEach(std::vector<Ref<ISlotModifier>> modifiers, const HitContextPtr& context) {
    int reward = 0;
    for (const Ref<ISlotModifier>& modifier : modifiers) reward += modifier->Hit(context);
    return reward;
}

}  // namespace

bool Slot::IsInteractive(const Ref<Slot>& slot) {
    return !*interactive || (slot && Utils::Has(**interactive, slot->position));
}

void Slot::InitializeAll() {
    LinkAll();
    SessionInfo::current->chipPhysic->Initialize();
    interactive->reset();
}

void Slot::LinkAll() {
    for (const Ref<Slot>& slot : *all) {
        // The neighbours of a cell come first, because `FindFallingSlot` answers from `nearSlot`.
        // It reads only the cell's own links, so a single pass over the board is enough.
        for (const Side side : Utils::allSides)
            slot->nearSlot[side] = Utils::Has(slot->cutSides, side) ? nullptr : HasSlot(slot->position + side);
        slot->CulculateFallingSlot();
    }
    CalculateActiveSlots();
}

void Slot::CalculateActiveSlots() {
    // Built anew from `all`, so cells that have left the active area drop out and the walking
    // order stays that of `all`.
    allActive->clear();
    for (const Ref<Slot>& slot : *all) {
        slot->isActiveSlot = SessionInfo::current->activeArea.IsItInclude(slot->position);
        if (slot->isActiveSlot) allActive->Add(slot);
    }
}

void Slot::Fields(FieldList& fields) {
    fields("highlight", highlight);
}

void Slot::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    GetComponent<BoxCollider>()->size = Vec2(Project::main->slot_offset);
}

void Slot::OnDestroy() {
    all->Remove(*this);
    allActive->Remove(*this);
}

// Touches neither the neighbour's link back nor `falling`. A target found earlier stays until
// `CulculateFallingSlot` runs again.
void Slot::CutLink(Side side) {
    if (!Utils::Has(cutSides, side)) cutSides.push_back(side);
    nearSlot[side] = {};
}

void Slot::WallOff(Side side) {
    CutLink(side);
    if (!Utils::Has(walledSides, side)) walledSides.push_back(side);
}

void Slot::RestoreLink(Side side) {
    // A wall outlives any fence on the same side: after `WallOff` and `CutLink` the side is in
    // both lists, and this return keeps it cut.
    if (Utils::Has(walledSides, side)) return;
    std::erase(cutSides, side);
    nearSlot[side] = HasSlot(position + side);
}

void Slot::CulculateFallingSlot() {
    for (auto& [side, target] : falling) target = FindFallingSlot(side);
}

Ref<Slot> Slot::FindFallingSlot(Side side) const {
    // With a cell right next door the link decides, so a cut link gives null and the chip stays.
    // Only a hole starts the search beyond: with one missing cell below, the target is the cell
    // two steps down. The search ends with null at the edge of the level's area.
    if (HasSlot(position + side)) return nearSlot[side];
    const area level = SessionInfo::current->design.area();
    for (int2 point = position + side; level.IsItInclude(point); point = point + side)
        if (const Ref<Slot>& slot = HasSlot(point)) return slot;
    return {};
}

// The chip comes by value on purpose. `GravityReaction` passes the old cell's own `_chip`, which
// is cleared below while `next` is still needed. A null chip simply empties the cell.
void Slot::SetChip(Ref<IChip> next) {
    if (_chip) _chip->slot = {};
    _chip = next;
    if (!next) return;
    next->Owner().SetParent(Owner());
    // The old cell is cleared only if it still holds this chip; it may have been given another one
    // meanwhile, which must stay.
    if (next->slot && next->slot->_chip == next) next->slot->_chip = {};
    next->slot = this;
}

void Slot::AttachContent(const Ref<ISlotContent>& content) {
    // The order of the tests decides for a content of several kinds: chip before blocker, blocker
    // before modifier. A modifier that is already listed is not added twice.
    if (const auto asChip = content.As<IChip>()) {
        _chip = asChip;
    } else if (const auto asBlock = content.As<IBlock>()) {
        block = asBlock;
    } else if (const auto modifier = content.As<ISlotModifier>(); modifier && !Utils::Has(modifiers, modifier)) {
        modifiers.push_back(modifier);
    }
}

void Slot::DetachContent(const Ref<ISlotContent>& content) {
    if (_chip == content) _chip = {};
    if (block == content) block = {};
    // Sweeps out modifiers that no longer exist along with the one asked for.
    std::erase_if(modifiers, [&](const Ref<ISlotModifier>& modifier) { return !modifier || modifier == content; });
}

std::vector<Ref<ISlotContent>> Slot::Content() const {
    std::vector<Ref<ISlotContent>> contents;
    if (block) contents.emplace_back(block);
    if (_chip) contents.emplace_back(_chip);
    contents.insert(contents.end(), modifiers.begin(), modifiers.end());
    return contents;
}

Ref<ISlotContent> Slot::GetCurrentContent() const {
    // A blocker that is reached through its chip is passed over even when there is no chip, and
    // then the answer is null. `TopContent` differs here, as it gives any blocker first.
    if (block && !block.Is<IDestroyByInsideChip>()) return block;
    return _chip;
}

ISlotContent* Slot::TopContent() const {
    if (block) return block.Get();
    return _chip.Get();
}

const std::type_info* Slot::GetCurrentType() const {
    const ISlotContent* top = TopContent();
    return top ? &typeid(*top) : nullptr;
}

ItemColor Slot::color() const {
    const ISlotContent* top = TopContent();
    return top && top->colored() ? top->colored()->color() : ItemColor::Unknown;
}

Ref<ISlotModifier> Slot::GetModifier(const ModifierTest& test) const {
    // Checked up front, so that an empty test fails even in a cell without modifiers, where it
    // would never be called.
    if (!test) throw std::invalid_argument("A modifier cannot be looked for without a test");
    return Utils::Find(modifiers, [&](const Ref<ISlotModifier>& modifier) { return test(*modifier); });
}

bool Slot::HasGenerator() const {
    return static_cast<bool>(GetModifier<ChipGenerator>());
}

bool Slot::IsWaitingForChip() const {
    return IsEmpty() && Utils::Contains(modifiers, [](const Ref<ISlotModifier>& modifier) {
               const auto generator = modifier.As<ChipGenerator>();
               return generator && generator->IsRunning();
           });
}

void Slot::OnPress() {
    // The exchange lets a press through once until the next `OnUnpress`, however often it is
    // repeated.
    if (std::exchange(isPressed, true)) return;
    if (ISlotContent* top = TopContent()) top->OnPress();
}

void Slot::OnUnpress() {
    if (!std::exchange(isPressed, false)) return;
    if (ISlotContent* top = TopContent()) top->OnUnpress();
}

void Slot::Highlight() const {
    if (ItemColorUtils::IsPhysicalColor(color())) highlight->SetColor(color());
    animator->Play("Highlight");
}

void Slot::Unlight() const {
    animator->Play("Unlight");
}

void Slot::Repaint(ItemColor next) {
    if (ItemColorUtils::IsColored(next)) ISlotContent::Repaint(TopContent(), next);
}

int Slot::Hit(const HitContextPtr& context) {
    if (!isActiveSlot) return 0;
    // The press is released before anything is struck, while the content that may be destroyed is
    // still there to hear of it.
    OnUnpress();

    auto shields =
        Utils::Where(modifiers, [](const auto& modifier) { return modifier.template Is<IModifierBlockChip>(); });
    // Shields take the whole hit: neither the blocker, the chip nor the other modifiers feel it,
    // and only the shields' rewards are answered.
    if (!shields.empty()) return HitEach(std::move(shields), context);
    if (block) return block->Hit(context);

    // The modifiers go first, and `_chip` is read only afterwards, so a chip that they add or
    // remove is respected.
    const int reward = HitEach(modifiers, context);
    return reward + (_chip ? _chip->Hit(context) : 0);
}

int Slot::HitAndScore(const HitContextPtr& context) {
    const Vec2 where = Position();
    const int reward = Hit(context);
    LevelHost::Get().scores->ShowScore(where, reward, color(), 1);
    return reward;
}

bool Slot::GravityReaction() {
    if (!gravity || !_chip || block || !MayChipsFall()) return false;

    const Vec2 offset = _chip->Owner().LocalPosition();
    const float reach = Project::main->slot_offset;
    // A chip more than one cell away from its own cell, on either axis, is still on its way and is
    // not handed on yet. With a `slot_offset` of 1, a chip 1.2 above its cell waits and one 0.9
    // above may go.
    if (std::abs(offset.x) > reach || std::abs(offset.y) > reach) return false;

    const Ref<Slot> target = SessionInfo::current->chipPhysic->GetFallingSlot(*this);
    if (!target) return false;
    _chip->toLand = true;
    // `SetChip` also empties this cell, which frees it for the next chip.
    target->SetChip(_chip);
    return true;
}

void Slot::Serialize(pugi::xml_node element) const {
    Xml::Set(element, "position", position.ToString());
    for (const Ref<ISlotContent>& content : Content())
        if (!content.Is<IBigObject>()) content->Serialize(element.append_child(content->Owner().name.c_str()));
}
