/*
 * Turns XML elements and the templates they extend into a tree of layers, and that tree into scene
 * objects. Apply goes through the base before it adds its own element, so layers run from the
 * furthest template to the nearest element, and a later value wins when they are read in that
 * order. BuildInto makes all objects and components before it sets component fields, and its two
 * passes match blueprint and scene by position in their lists.
 */
#include "engine/data/blueprint.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/component_types.h"
#include "engine/data/fields.h"
#include "engine/data/templates.h"
#include "engine/scene/tree_builder.h"

namespace {

/// No honest chain of templates is this long.
constexpr int maxDepth = 40;

// An absent attribute means no, and a value that is no boolean is reported at the attribute's own
// line.
bool IsRemoval(const DataNode& element) {
    const auto* remove = element.Find("remove");
    return (remove != nullptr) && remove->place.Blame([&] { return ParseBool(remove->value); });
}

template <class Items, class Name>
auto Nth(Items& items, Name name, std::string_view wanted, int occurrence) {
    // The name is compared first, so only items of that name use up the count: occurrence 1 passes
    // over the first match and stops at the second. With too few matches the result is the end.
    return std::ranges::find_if(items, [&](const auto& item) { return item.*name == wanted && occurrence-- == 0; });
}

}  // namespace

Blueprint::Blueprint(const DataNode& element) {
    Apply(element, 0);
}

void Blueprint::Apply(const DataNode& element, int depth) {
    if (const auto* base = element.Find(element.name == "template" ? "extends" : "template")) {
        // The depth grows with each base and is handed on to child objects, so this also stops a
        // template that contains itself somewhere below, not just one that extends itself.
        if (depth > maxDepth) throw DataError(base->place, fmt::format("\"{}\" is made of itself", base->value));
        Apply(*base->place.Blame([&] { return &Templates::Source(base->value); }), depth + 1);
    }
    layers.push_back(&element);

    // The second <Sprite> here speaks of the second one inherited, or adds one; and so for objects of one name.
    OrderedMap<std::string, int> objectsSeen;
    OrderedMap<std::string, int> componentsSeen;
    for (const DataNode& child : element.children) {
        if (child.name == "object") {
            // The count goes by the name as written, path included, and starts at 0 for each
            // element, so a derived element's first "Icon" meets the first inherited one.
            ApplyChild(child, objectsSeen[child.Require("name").value]++, depth);
        } else {
            ApplyComponent(child, componentsSeen[child.name]++);
        }
    }
}

void Blueprint::ApplyChild(const DataNode& element, int occurrence, int depth) {
    const std::string& path = element.Require("name").value;
    const auto slash = path.rfind('/');
    const bool isInherited = slash != std::string::npos;
    // "Icon/Flame" looks for "Flame" among the children of "Icon", while a plain name looks among
    // this object's own. A path can only change or remove what is there already; it never adds an
    // object.
    auto& siblings = (isInherited ? Descendant(path.substr(0, slash), element) : *this).children;
    const std::string childName = isInherited ? path.substr(slash + 1) : path;

    auto child = Nth(siblings, &Blueprint::name, childName, occurrence);
    if (child == siblings.end()) {
        if (isInherited || IsRemoval(element))
            throw DataError(element.place, fmt::format("there is no object \"{}\"", path));
        // Only a new object heeds "before". Without it the iterator still stands at the end, so
        // the object is appended.
        if (const auto* before = element.Find("before")) {
            child = Nth(siblings, &Blueprint::name, before->value, 0);
            if (child == siblings.end())
                throw DataError(before->place, fmt::format("there is no object \"{}\"", before->value));
        }
        child = siblings.insert(child, Blueprint());
        child->name = childName;
    }

    if (IsRemoval(element)) {
        siblings.erase(child);
    } else {
        child->Apply(element, depth);
    }
}

void Blueprint::ApplyComponent(const DataNode& element, int occurrence) {
    auto component = Nth(components, &Part::name, element.name, occurrence);
    if (IsRemoval(element)) {
        if (component == components.end())
            throw DataError(element.place, fmt::format("there is no <{}> to remove", element.name));
        components.erase(component);
        return;
    }
    // The insertion may move the whole list, so the iterator that it returns has to replace the
    // old one.
    if (component == components.end()) component = components.insert(component, {element.name});
    component->layers.push_back(&element);
}

Blueprint& Blueprint::Descendant(std::string_view path, const DataNode& asker) {
    Blueprint* found = this;
    for (const std::string_view step : Split(path, "/")) {
        const auto child = Nth(found->children, &Blueprint::name, step, 0);
        if (child == found->children.end())
            throw DataError(asker.place, fmt::format("there is no object \"{}\"", path));
        found = &*child;
    }
    return *found;
}

void Blueprint::BuildInto(SceneObject& object) const {
    // The whole tree first, so that a field may refer to any part of it.
    BuildTree(object);
    SetFields(object);
}

void Blueprint::BuildTree(SceneObject& object) const {
    // The root of a tree that is no template is not placed, so its own attributes are not read
    // here.
    if (object.IsTemplate() || object.Above()) Place(object);
    for (const Part& component : components) {
        const auto make = ComponentTypes::Current().Find(component.name);
        if (!make)
            throw DataError(component.layers.front()->place, fmt::format("there is no component <{}>", component.name));
        // SetFields later takes the component at the same index, so these must be made in the
        // list's order, on an object that had none.
        TreeBuilder::NewComponent(object, make);
    }
    for (const Blueprint& child : children) child.BuildTree(TreeBuilder::NewChild(object, child.name));
}

void Blueprint::Place(SceneObject& object) const {
    bool active = true;
    Vec2 position(0);
    float rotation = 0;
    Vec2 scale(1);
    std::string usedEarlier;

    FieldList fields;
    fields("active", active)("position", position)("rotation", rotation)("scale", scale)("name", usedEarlier);
    for (const DataNode* layer : layers) {
        // The copy still points to the same local variables, so values gather over the layers,
        // while "extends", "template" and "before" are accepted only on the kind of element they
        // belong to.
        FieldList own = fields;
        if (layer->name == "template") {
            own("extends", usedEarlier);
        } else {
            own("template", usedEarlier)("before", usedEarlier);
        }
        // The children are left out because they are components and objects, not fields. The text
        // is kept, so that stray text is still reported.
        own.Read({layer->name, layer->attributes, {}, layer->text, layer->place}, {});
    }

    object.SetActive(active);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void Blueprint::SetFields(SceneObject& object) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *object.ComponentList()[i];
        bool enabled = true;
        FieldList fields = FieldsOf(component);
        // Added to the component's own fields, so that every component can be switched off in
        // data; it stays on unless a layer says otherwise.
        fields("enabled", enabled);
        for (const DataNode* layer : components[i].layers) fields.Read(*layer, {&object});
        component.SetEnabled(enabled);
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i].SetFields(*object.ChildList()[i]);
}
