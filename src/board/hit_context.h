#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"

class Slot;
struct HitContext;

enum class HitReason { Unknown = 0, Matching = 1, BombExplosion = 2, PointExplosion = 3, Reaction = 4 };

/// Null for a hit without a context. Contexts are told apart by identity: all hits of one match or blast share one.
using HitContextPtr = std::shared_ptr<const HitContext>;

/// Why and where a hit strikes.
struct HitContext {
    /// These two announce the new context on `Project::onHitSolution`.
    static HitContextPtr Make(std::vector<Ref<Slot>> group, HitReason reason, int index = 0);
    static HitContextPtr Make(const Ref<Slot>& cell, HitReason reason, int index = 0);
    /// Without a group, and unannounced.
    static HitContextPtr Make(HitReason reason, int index = 0);

    std::vector<Ref<Slot>> group;  ///< The cells that are struck together; empty when it has none.
    HitReason reason = HitReason::Unknown;
    int index = 0;  ///< The hit's place in a sequence of hits.
};

/// False without a context.
inline bool HasReason(const HitContextPtr& context, HitReason reason) {
    return context && context->reason == reason;
}

inline bool IsExplosion(const HitContextPtr& context) {
    return HasReason(context, HitReason::BombExplosion) || HasReason(context, HitReason::PointExplosion);
}
