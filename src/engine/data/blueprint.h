#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/scene_object.h"

/// One object as data describe it: the elements that speak of it and of each of its components, from the furthest
/// template that it extends to its own. A later element overrides an earlier one, field by field.
class Blueprint {
public:
    /// From a <template> or a <scene>, which must outlive the blueprint.
    explicit Blueprint(const DataNode& element);

    /// Gives an empty object its components and children, and then sets all their fields.
    void BuildInto(SceneObject& object) const;

private:
    using Layers = std::vector<const DataNode*>;

    struct Part {
        std::string name;
        Layers layers;
    };

    Blueprint() = default;

    void Apply(const DataNode& element, int depth);
    void ApplyChild(const DataNode& element, int occurrence, int depth);
    void ApplyComponent(const DataNode& element, int occurrence);
    Blueprint& Descendant(std::string_view path, const DataNode& asker);

    void BuildTree(SceneObject& object) const;
    void Place(SceneObject& object) const;
    void SetFields(SceneObject& object) const;

    std::string name;
    Layers layers;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};
