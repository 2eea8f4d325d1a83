/*
 * Maps class names to the functions that make the components, with a fresh table for each run.
 */
#include "engine/data/component_types.h"

#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/base/type_name.h"

namespace {
PerRun<ComponentTypes> types;
}

ComponentTypes& ComponentTypes::Current() {
    return *types;
}

SceneObject::ComponentMaker ComponentTypes::Find(const std::string& name) const {
    const auto found = makers.find(name);
    return found == makers.end() ? nullptr : found->second;
}

void ComponentTypes::Add(const std::type_info& type, SceneObject::ComponentMaker make) {
    const auto entry = makers.emplace(TypeName(type), make).first;
    // Adding one type twice changes nothing, but namespaces are dropped, so two classes can clash
    // here.
    if (entry->second != make) throw std::logic_error("Two component types are called " + entry->first);
}
