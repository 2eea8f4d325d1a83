#include "board/extensions/deep_level_window.h"

#include "board/field_assistant.h"
#include "engine/data/fields.h"
#include "engine/draw/soft_mask.h"
#include "rules/host/level_host.h"
#include "rules/project.h"

void DeepLevelWindow::Fields(FieldList& fields) {
    fields("border", border)("fade", fade)("layers", layers);
}

void DeepLevelWindow::OnLateUpdate() {
    // The board's root comes after the session that made this, and goes before it.
    const Ref<SceneObject> board = FieldAssistant::main ? FieldAssistant::main->sceneFolder : Ref<SceneObject>();
    if (!board) return;
    if (!mask) {
        mask = board->AddComponent<SoftMask>();
        mask->layers = layers;
    }
    const float cell = Project::main->slot_offset;
    const Box shown = LevelHost::Get().camera->ShownArea();
    const float beyond = (border + fade) * cell;
    // Sideways the window is open: a whole board's width to either side.
    const float across = shown.Size().x;
    const Affine space = board->World();
    mask->box = {space.LocalPoint({shown.min.x - across, shown.min.y - beyond}),
                 space.LocalPoint({shown.max.x + across, shown.max.y + beyond})};
    mask->fade = fade * cell;
}

void DeepLevelWindow::OnDestroy() {
    if (mask) mask->RemoveFromOwner();
}
