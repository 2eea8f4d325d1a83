/*
 * Builds the shared, immutable hit contexts; the single-cell form wraps its cell in a group and
 * calls the group form, so both are announced before the caller has the pointer.
 */
#include "board/hit_context.h"

#include "rules/project.h"

HitContextPtr HitContext::Make(std::vector<Ref<Slot>> group, HitReason reason, int index) {
    auto context = std::make_shared<const HitContext>(std::move(group), reason, index);
    Project::onHitSolution(*context);
    return context;
}

HitContextPtr HitContext::Make(const Ref<Slot>& cell, HitReason reason, int index) {
    return Make(std::vector{cell}, reason, index);
}

HitContextPtr HitContext::Make(HitReason reason, int index) {
    return std::make_shared<const HitContext>(HitContext{.group = {}, .reason = reason, .index = index});
}
