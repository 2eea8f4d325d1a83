/*
 * Makes scene roots, templates, children and copies without waking their components until the tree
 * is complete. A clone is made in two passes: CopyTree creates every object and component and
 * records the pairs, then CopyFields fills in the fields, using CopyOf to find the twin of
 * anything referred to inside the tree.
 */
#include "engine/scene/tree_builder.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

class TreeBuilder::Cloner final : public CloneMap {
public:
    Pin<SceneObject> CopyTree(const SceneObject& original) {
        auto copy = Pin<SceneObject>::Make(original.name);
        objects.emplace_back(&original, copy.Get());
        copy->activeSelf = original.activeSelf;
        copy->localPosition = original.localPosition;
        copy->localScale = original.localScale;
        copy->SetLocalRotation(original.localRotation);
        for (const auto& component : original.components) {
            // The original's own maker gives the twin the same class, so the two field lists in
            // CopyFields correspond.
            Component& twin = copy->Attach(component->maker);
            twin.enabled = component->enabled;
            components.emplace_back(component.Get(), &twin);
        }
        for (const auto& child : original.children) copy->Adopt(*CopyTree(*child));
        return copy;
    }

    // Needs the finished pairs from CopyTree, since a field may refer to an object that comes
    // later in the tree.
    void CopyFields() const {
        FieldList from;
        FieldList to;
        for (const auto& [original, copy] : components) {
            from.Clear();
            to.Clear();
            original->Fields(from);
            copy->Fields(to);
            to.CopyFrom(from, *this);
        }
    }

    Object* CopyOf(const Object& original) const override {
        for (const auto& [from, to] : objects)
            if (from == &original) return to;
        for (const auto& [from, to] : components)
            if (from == &original) return to;
        return nullptr;
    }

private:
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
    std::vector<std::pair<Component*, Component*>> components;
};

Pin<SceneObject> TreeBuilder::NewSceneRoot(std::string name) {
    auto root = Pin<SceneObject>::Make(std::move(name));
    root->isSceneRoot = true;
    // Keeps everything built below the root inactive until Scenes::Open switches it on in one
    // sweep.
    root->activeSelf = false;
    return root;
}

Pin<SceneObject> TreeBuilder::NewTemplate(std::string name) {
    auto root = Pin<SceneObject>::Make(std::move(name));
    root->isTemplate = true;
    return root;
}

SceneObject& TreeBuilder::NewChild(SceneObject& parent, std::string name) {
    const auto child = Pin<SceneObject>::Make(std::move(name));
    parent.Adopt(*child);
    return *child;
}

void TreeBuilder::Construct(SceneObject& root) {
    // Walks a list taken beforehand, so an entry may be gone by its turn. A component added
    // meanwhile is constructed by AddComponent itself.
    for (const auto& component : root.GetComponentsInChildren<Component>(Search::WithInactive))
        if (component) component->Construct();
}

// The order matters: fields are filled before Construct runs, and the copy has its parent by then.
// Activation comes last, so the first callbacks meet a complete tree. The original may be a
// template; the copy starts without that mark.
Ref<SceneObject> TreeBuilder::Clone(const SceneObject& original, SceneObject& parent) {
    if (parent.isTemplate) throw std::logic_error("Cannot put a copy into the template " + parent.Path());
    Cloner cloner;
    const Pin<SceneObject> copy = cloner.CopyTree(original);
    cloner.CopyFields();
    parent.Adopt(*copy);
    Construct(*copy);
    copy->RefreshActivity();
    return copy;
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent) {
    return TreeBuilder::Clone(original, parent ? *parent : Scenes::MainRoot());
}
