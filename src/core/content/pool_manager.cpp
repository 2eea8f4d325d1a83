/*
 * Binds nine effect pools to data fields, fills seven of them when the component starts and trims
 * all nine on request. Both passes skip pools that are not set.
 */
#include "core/content/pool_manager.h"

#include "engine/data/fields.h"

namespace Velmora::GameCore {

void PoolManager::Fields(FieldList& fields) {
    fields("collectionEffect", collectionEffect)("collectionV2Effect", collectionV2Effect);
    fields("collectionReachEffect", collectionReachEffect)("simpleChipDestroyEffect", simpleChipDestroyEffect);
    fields("glassDestroyEffect", glassDestroyEffect)("dirtDestroyEffect", dirtDestroyEffect);
    fields("rokectEffect", rokectEffect)("rokectX3Effect", rokectX3Effect);
    fields("simpleBombDestroyEffect", simpleBombDestroyEffect);
}

void PoolManager::OnStart() {
    // Set before the pools fill, so that code reached from there can already find the manager.
    Instance = this;
    // Many levels have no glass and no dirt, so those two pools fill on demand.
    for (const auto& pool : {collectionEffect, collectionV2Effect, collectionReachEffect, simpleChipDestroyEffect,
                             simpleBombDestroyEffect, rokectEffect, rokectX3Effect})
        if (pool) pool->InitialPool();
}

// Unlike the pass at the start, this one includes the glass and dirt pools, which may have grown
// on demand.
void PoolManager::Reduece() {
    for (const auto& pool :
         {collectionEffect, collectionV2Effect, collectionReachEffect, simpleChipDestroyEffect, simpleBombDestroyEffect,
          glassDestroyEffect, dirtDestroyEffect, rokectEffect, rokectX3Effect})
        if (pool) pool->RedueceCapacity();
}

}  // namespace Velmora::GameCore
