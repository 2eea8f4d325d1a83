#pragma once

#include "core/content/object_pool.h"

namespace Velmora::GameCore {

/// The pools of the board's frequent effects.
class PoolManager final : public Component {
public:
    /// Set on the manager's first frame.
    static inline Ref<PoolManager> Instance;

    void Fields(FieldList& fields) override;

    /// Trims every pool to its `maxCapacity`.
    void Reduece();

    Ref<ObjectPool> collectionEffect;
    Ref<ObjectPool> collectionV2Effect;
    Ref<ObjectPool> collectionReachEffect;
    Ref<ObjectPool> simpleChipDestroyEffect;
    Ref<ObjectPool> glassDestroyEffect;
    Ref<ObjectPool> dirtDestroyEffect;
    Ref<ObjectPool> rokectEffect;
    Ref<ObjectPool> rokectX3Effect;
    Ref<ObjectPool> simpleBombDestroyEffect;

protected:
    void OnStart() override;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::PoolManager;
