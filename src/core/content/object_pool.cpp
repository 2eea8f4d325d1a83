/*
 * Hands out parked copies of `source` from a queue and takes them back. `GetObject` takes from the
 * front and `MoveIntoPool` appends at the back. The two `WaitAndRecoverObject` overloads differ in
 * the wait they pass to `Recover`, which then parks the copy.
 */
#include "core/content/object_pool.h"

#include "engine/data/fields.h"

namespace Velmora::GameCore {

void ObjectPool::Fields(FieldList& fields) {
    fields("source", source)("pool", pool)("initialCapacity", initialCapacity)("maxCapacity", maxCapacity);
}

void ObjectPool::InitialPool() {
    if (!list.empty()) return;
    for (int i = 0; i < initialCapacity; ++i) FillPool();
}

void ObjectPool::FillPool() {
    // Made in the open, so that its components have been created by the time a caller sets it up.
    const auto copy = Instantiate(*source);
    copy->SetRotation(0);
    MoveIntoPool(copy);
}

Ref<SceneObject> ObjectPool::GetObject() {
    while (!list.empty() && !list.front()) list.pop_front();
    // `FillPool` appends to the list, so there is a front element to take below.
    if (list.empty()) FillPool();
    const auto object = list.front();
    list.pop_front();
    return object;
}

void ObjectPool::MoveIntoPool(const Ref<SceneObject>& object) {
    if (!pool) {
        pool = SceneObject::Create("Parked", Owner());
        pool->SetActive(false);
    }
    object->SetParent(pool);
    object->SetLocalPosition(Vec2(0));
    list.push_back(object);
}

void ObjectPool::WaitAndRecoverObject(const Ref<SceneObject>& object, float seconds) {
    StartRoutine(Recover(object, Seconds(seconds)));
}

void ObjectPool::WaitAndRecoverObject(const Ref<SceneObject>& object, std::function<bool()> condition) {
    // The object is tested first, so once it is gone the wait ends without calling the condition
    // again.
    StartRoutine(Recover(object, Until([object, condition = std::move(condition)] { return !object || condition(); })));
}

Routine ObjectPool::Recover(Ref<SceneObject> object, Wait wait) {
    co_await wait;
    if (object) MoveIntoPool(object);
}

void ObjectPool::RedueceCapacity() {
    // Trims the copies parked last: with 13 in the list and a maximum of 10, three go. References
    // to copies already destroyed count towards the size.
    for (; !list.empty() && std::ssize(list) > maxCapacity; list.pop_back())
        if (list.back()) list.back()->Destroy();
}

}  // namespace Velmora::GameCore
