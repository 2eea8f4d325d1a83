#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

/// The component classes that data may name, each by the name it has in the source.
class ComponentTypes {
public:
    /// Those of the running application.
    static ComponentTypes& Current();

    template <class T>
    void Add() {
        Add(typeid(T), &SceneObject::MakeComponent<T>);
    }

    /// Null for an unknown name.
    SceneObject::ComponentMaker Find(const std::string& name) const;

private:
    void Add(const std::type_info& type, SceneObject::ComponentMaker make);

    std::unordered_map<std::string, SceneObject::ComponentMaker> makers;
};
