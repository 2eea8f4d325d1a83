/*
 * Keeps a list of objects for each tag. All access goes through `Tagged`, which first drops
 * references to destroyed objects and creates an empty list for an unknown tag.
 */
#include "core/content/object_tag.h"

#include "core/random/picks.h"
#include "engine/base/per_run.h"
#include "engine/data/fields.h"

namespace Velmora::GameCore {
namespace {
PerRun<OrderedMap<std::string, std::vector<Ref<SceneObject>>>> objects;
}

void ObjectTag::Fields(FieldList& fields) {
    fields("tag", tag);
}

void ObjectTag::Add() {
    // Remembered because `tag` may change before `Remove`, which must search the list that the
    // object was put on.
    registeredTag = tag;
    if (!tag.empty()) Tagged(tag).emplace_back(Owner());
}

void ObjectTag::Remove() {
    std::erase(Tagged(registeredTag), &Owner());
}

std::vector<Ref<SceneObject>>& ObjectTag::Tagged(const std::string& tag) {
    auto& tagged = (*objects)[tag];
    // An object that was never active dies without being told.
    std::erase_if(tagged, [](const auto& object) { return !object; });
    return tagged;
}

Ref<SceneObject> ObjectTag::AnyTagged(const std::string& tag) {
    return Utils::GetRandom(Tagged(tag));
}

}  // namespace Velmora::GameCore
