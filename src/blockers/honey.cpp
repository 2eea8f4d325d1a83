/*
 * Draws all the board's honey as one shared mesh and lets matches wash it away. The mesh is built
 * once the level is created and again whenever a piece is destroyed.
 */
#include "blockers/honey.h"

#include "blockers/blocker_kit.h"

#include "core/content/content.h"
#include "engine/data/fields.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

void Honey::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("slotRenderer", slotRenderer);
}

void Honey::Initialize() {
    ISlotModifier::Initialize();
    // Only matches wash honey away, the chip under it among them; a stone is too heavy to.
    ReactToNeighbours({.passesContext = false, .anyChip = true, .when = [](const ISlotContent& chip) {
                           return HasReason(chip.context, HitReason::Matching) && !dynamic_cast<const IHeavy*>(&chip);
                       }});
    Listen(Project::onLevelCreate, &Honey::OnLevelCreated);
}

void Honey::OnLevelCreated() {
    // Every honey hears this event, but the renderer is static: the first one builds the mesh and
    // the others find it there.
    if (!renderer.Get()) Rebuild();
}

void Honey::Rebuild() {
    renderer.Cover(*this, slotRenderer);
    if (const Ref<SlotRenderer> mesh = renderer.Get()) mesh->Rebuild(Blockers::CellsOf<Honey>());
}

Routine Honey::Destroying() {
    // The shared mesh is redrawn before the clip starts, so the cover changes at once and not
    // after the animation.
    Rebuild();
    Play("Destroying");
    co_return;
}

bool HoneyReaction::IsSuitable() const {
    return Blockers::LevelHas(Content::GetTemplate<Honey>());
}
