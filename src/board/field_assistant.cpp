/*
 * Builds a board in steps spread over frames, and places single contents on it afterwards.
 * CreateField makes the root object and then runs a FieldBuilder, which creates cells, links them,
 * fills them, sets the contents up and applies the level's extensions. During play, Add and
 * AddBomb choose a cell and a colour, deal with what stands there and leave the rest to
 * CreateNewContent. Everything hangs below sceneFolder, so it must exist before the first cell is
 * made, and RemoveField takes it away again.
 */
#include "board/field_assistant.h"

#include <fmt/core.h>

#include "board/contents/chip.h"
#include "board/level/xml_reading.h"
#include "board/meshes/slot_renderer.h"
#include "core/random/picks.h"
#include "core/utils/hierarchy.h"
#include "core/utils/waits.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// The steps of building one board. Each gives a frame back once it has worked for long enough.
class FieldBuilder : public Object {
public:
    // The order matters: big objects look up their cells, contents are set up when all of them
    // have been placed, and extensions come last because some of them read the contents and cut
    // the links made before.
    Routine Build() {
        if (const Ref<SlotRenderer>& frame = session->rule->slotRenderer)
            SlotRenderer::Cover(frame, design.Positions());
        // CreateSlot adds to this collection, so the cells of a former board have to be gone
        // first.
        Slot::all->clear();
        co_await CreateCells();
        Slot::InitializeAll();
        co_await CreateBigObjects();
        co_await SetUpContents();
        co_await CreateExtensions();
    }

private:
    static constexpr float workPerFrame = 0.05f;  // seconds

    Routine Pause() {
        if (throttle.GetAccess()) co_await NextFrame();
    }

    /// Absent for a name that no content template carries.
    static Ref<ISlotContent> Emit(const SlotContent& entry) {
        const auto kind = Content::GetTemplate<ISlotContent>(entry.name);
        return kind ? Content::Emit(kind) : nullptr;
    }

    Routine CreateCells() {
        for (const SlotSettings& record : design.slots) {
            const Ref<Slot> slot = FieldAssistant::main->CreateSlot(record.position);
            co_await Pause();
            for (const SlotContent& entry : record.content) {
                const Ref<ISlotContent> content = Emit(entry);
                if (!content) continue;
                Remember(content, entry)->Setup(slot);
                co_await Pause();
            }
        }
    }

    Routine CreateBigObjects() {
        for (const BigObjectSettings& record : design.bigObjects) {
            // A template that covers one cell has no place in this list, and is left out as an unknown one is.
            if (!Content::GetTemplate<ISlotContent>(record.content.name).Is<IBigObject>()) continue;
            // The check above has found a template of the right kind, so there is a content here
            // and the cast below succeeds.
            const Ref<ISlotContent> content = Emit(record.content);
            Remember(content, record.content).As<IBigObject>()->BigSetup(Slot::HasSlot(record.position));
            co_await Pause();
        }
    }

    /// Kind by kind in the registry's order, so that a content can count on those listed before it.
    Routine SetUpContents() {
        for (const Ref<ISlotContent>& kind : Content::GetTemplateList<ISlotContent>()) {
            if (!kind.Is<INeedToBeSetup>()) continue;
            // A content may have gone or left its cell since it was placed, so both are checked.
            // The match is by the template's name, and each content gets the very entry it was
            // made from.
            for (const auto& [content, entry] : placed)
                if (content && content->slot && entry->name == kind->Owner().name)
                    content.As<INeedToBeSetup>()->OnSetupByContentInfo(*content->slot, *entry);
            co_await Pause();
        }
    }

    Routine CreateExtensions() {
        for (const LevelExtensionInfo& entry : design.extensions) {
            if (!entry.template_) continue;
            const Ref<ILevelExtension> extension = Content::Emit(entry.template_);
            extension->info = entry;
            // Setup is given the extension's own copy, so that whatever it changes there does not
            // reach the design.
            extension->Setup(extension->info);
            co_await Pause();
        }
    }

    Ref<ISlotContent> Remember(const Ref<ISlotContent>& content, const SlotContent& entry) {
        // Keeps the entry's address, not a copy; it stays valid because the builder holds the
        // session that owns the design.
        placed.emplace_back(content, &entry);
        return content;
    }

    // Holds the session for the whole build, even if current changes between two frames. It has to
    // stand before design, since members are initialised in the order of their declaration.
    const std::shared_ptr<SessionInfo> session = SessionInfo::current;
    const LevelDesign& design = session->design;
    DelayedAccess throttle{workPerFrame, true};
    std::vector<std::pair<Ref<ISlotContent>, const SlotContent*>> placed;
};

// A modifier fits wherever none of exactly its own type is present. A chip or block needs a cell
// without a block, and either no chip or a default one. Other kinds fit anywhere.
bool IsFreeFor(const Ref<ISlotContent>& reference, const Slot& slot) {
    if (reference.Is<ISlotModifier>()) {
        const ISlotContent& kind = *reference;
        return !slot.CheckModifier([&](ISlotModifier& modifier) { return typeid(modifier) == typeid(kind); });
    }
    if (!reference.Is<IChip>() && !reference.Is<IBlock>()) return true;
    return !slot.block && (!slot.chip() || slot.chip().Is<IDefaultSlotContent>());
}

Ref<Slot> RandomFreeSlot(const Ref<ISlotContent>& reference) {
    return Utils::GetRandom(
        Utils::Where(*Slot::allActive, [&](const Ref<Slot>& slot) { return IsFreeFor(reference, *slot); }));
}

// An unknown colour over a red chip becomes red, while a wish for blue stays blue. With nothing
// coloured to take over from, unknown is passed on.
ItemColor InheritedColor(ItemColor wanted, const Ref<ISlotContent>& replaced) {
    return ItemColorUtils::IsUnknown(wanted) && replaced && replaced->colored() ? replaced->colored()->color() : wanted;
}

}  // namespace

Routine FieldAssistant::CreateField() {
    sceneFolder = SceneObject::Create("SceneFolder");
    // The temporary lasts until the awaited build is over, so the builder outlives every pause in
    // it.
    co_await Pin<FieldBuilder>::Make()->Build();
}

void FieldAssistant::RemoveField() {
    if (sceneFolder) sceneFolder->Destroy();
    sceneFolder = {};
    ILiveContent::KillEverything();
    // Otherwise a hold left from this board would carry over to the next one.
    ISlotContent::gravityLockers.clear();
}

Ref<Slot> FieldAssistant::CreateSlot(int2 position) const {
    const Ref<Slot> kind = Content::GetTemplate<Slot>();
    if (!kind) throw LevelError("The board cannot be built: the cell template is missing");
    const Ref<Slot> slot = Content::Emit(kind);
    slot->Owner().name = fmt::format("Slot_{}x{}", position.x, position.y);
    slot->Owner().SetPosition(CellPosition(position));
    PutOnBoard(slot->Owner());
    slot->position = position;
    Slot::all->Add(slot);
    return slot;
}

Vec2 FieldAssistant::CellPosition(int2 position) {
    // The half moves from the cell's corner to its middle: with cells of 2 units, cell (2, 0) lies
    // at (5, 1).
    return (position.ToVec2() + 0.5f) * Project::main->slot_offset;
}

Box FieldAssistant::CellBox(const area& cells) {
    const float cell = Project::main->slot_offset;
    // With cells of 2 units, an area at (1, 1) of size (2, 3) spans (2, 2) to (6, 8).
    return {cells.position.ToVec2() * cell, (cells.position + cells.size).ToVec2() * cell};
}

void FieldAssistant::PutOnBoard(SceneObject& object) const {
    object.SetParent(sceneFolder);
}

void FieldAssistant::PutAtOrigin(SceneObject& object) const {
    PutOnBoard(object);
    Utils::Reset(object);
}

Ref<ISlotContent> FieldAssistant::CreateNewContent(const Ref<ISlotContent>& reference, const Ref<Slot>& slot,
                                                   Vec2 positionOffset, ItemColor color) {
    if (!reference || !slot) return {};
    const Ref<ISlotContent> content = Content::Emit(reference);
    ISlotContent::Repaint(content, color);

    // Only a chip finds its own way to the middle of the cell.
    const bool inChipsPlace = slot->chip() && content.Is<IChip>();
    // A new chip takes the present place of the old one, even if that is still on its way, and
    // positionOffset is then ignored.
    content->Owner().SetPosition(inChipsPlace ? slot->chip()->Position() : slot->Position() + positionOffset);
    // Comes after the position is settled, because linking a chip changes what slot->chip()
    // answers.
    slot->AttachContent(content);
    content->Owner().SetParent(slot->Owner());
    content->slot = slot;
    // Left to the end, so that the content already has its place, parent and cell when it sets
    // itself up.
    if (const auto needy = content.As<INeedToBeSetup>()) needy->OnSetup(*slot);
    return content;
}

// Answers an absent content when there is no template or no free cell. A modifier replaces
// nothing, so its colour stays as given.
Ref<ISlotContent> FieldAssistant::Add(const Ref<ISlotContent>& reference, Ref<Slot> slot, ItemColor color) {
    if (!reference) return {};
    if (!slot) slot = RandomFreeSlot(reference);
    if (!slot) return {};

    Ref<ISlotContent> replaced;
    if (reference.Is<IChip>()) replaced = slot->chip();
    if (reference.Is<IBlock>()) replaced = slot->block;
    // The colour is taken while the old content is still in place, before it is hidden.
    color = InheritedColor(color, replaced);
    if (replaced) {
        // One that is already being destroyed has been counted.
        if (!replaced->destroying) Project::onSlotContentPrepareToDestroy(*replaced);
        replaced->Hide();
    }
    return CreateNewContent(reference, slot, Vec2(0), color);
}

Ref<ISlotContent> FieldAssistant::Add(const Ref<ISlotContent>& reference, int2 slotCoord, ItemColor color) {
    const Ref<Slot> slot = Slot::HasSlot(slotCoord);
    // An absent cell must not reach the other overload, which would pick a random one instead.
    return slot ? Add(reference, slot, color) : nullptr;
}

Ref<ISlotContent> FieldAssistant::AddBomb(const Ref<ISlotContent>& reference, Ref<Slot> slot, ItemColor color) {
    if (!reference) return {};
    if (!slot) slot = RandomFreeSlot(reference);
    if (!slot) return {};

    const Ref<ISlotContent> replaced = slot->GetCurrentContent();
    // A destroyable block is only unlinked from the cell here, not hidden. The chip inside it is
    // hidden unless the block is layered. A block that cannot be destroyed keeps its link.
    if (const Ref<IBlock> block = replaced.As<IBlock>(); block && block->destroyable()) {
        slot->block = {};
        if (!block->layered() && block->CanItContainChip() && slot->chip()) slot->chip()->Hide();
    }
    return CreateNewContent(reference, slot, Vec2(0), InheritedColor(color, replaced));
}
