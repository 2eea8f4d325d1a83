#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace Velmora::GameCore {

/// Ready-made copies of one template, for effects too frequent to make and destroy. Free copies are parked under an
/// inactive holder: that is what stops and resets them, and taking one out from under it is what starts it again.
class ObjectPool final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Makes `initialCapacity` copies, unless some are free already.
    void InitialPool();
    void FillPool();

    /// The copy that has been free the longest, or a new one. It is still parked: the caller gives it another parent.
    Ref<SceneObject> GetObject();

    template <class T>
    Ref<T> GetObject() {
        return GetObject()->GetComponent<T>();
    }

    void MoveIntoPool(const Ref<SceneObject>& object);
    /// A copy that is destroyed meanwhile is simply gone.
    void WaitAndRecoverObject(const Ref<SceneObject>& object, float seconds);
    void WaitAndRecoverObject(const Ref<SceneObject>& object, std::function<bool()> condition);

    /// Destroys the free copies beyond `maxCapacity`.
    void RedueceCapacity();

    Ref<SceneObject> source;
    Ref<SceneObject> pool;  ///< the holder; the pool makes one when it is given none
    int initialCapacity = 5;
    int maxCapacity = 10;

private:
    Routine Recover(Ref<SceneObject> object, Wait wait);

    std::deque<Ref<SceneObject>> list;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::ObjectPool;
