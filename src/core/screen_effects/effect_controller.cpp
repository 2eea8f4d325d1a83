/*
 * Finds a screen effect by its object's name, activates that object and hands over the action.
 */
#include "core/screen_effects/effect_controller.h"

#include "core/utils/collections.h"
#include "engine/data/fields.h"

void EffectController::Fields(FieldList& fields) {
    fields("effects", effects);
}

Ref<BaseEffect> EffectController::GetObject(std::string_view name) const {
    // Empty entries are passed over before their owner is read.
    return Utils::Find(effects, [name](const auto& effect) { return effect && effect->Owner().name == name; });
}

void EffectController::Show(std::string_view name, std::function<void()> action) const {
    const auto effect = GetObject(name);
    // The action is dropped as well, not run.
    if (!effect) return;
    effect->Owner().SetActive(true);
    effect->Show(std::move(action));
}
