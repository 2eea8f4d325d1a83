/*
 * Keeps a tree of named objects and works out which are active, where they stand and which
 * components they carry. A parent owns its children and components through pins, while the way up
 * is a plain pointer, so Adopt and LeaveParent change both sides together. Changes of flag, parent
 * or life pass through RefreshActivity, which spreads the new state down before it runs component
 * callbacks. World placement is not stored but computed by walking up.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const auto object = Pin<SceneObject>::Make(std::move(name));
    (parent ? *parent : Scenes::MainRoot()).Adopt(*object);
    object->RefreshActivity();
    return object;
}

// ---- Activity

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags change before the first callback, and all are created before the first is enabled.
    // A callback may switch anything again, so each step looks at how things stand by then.
    std::vector<Pin<Component>> changed;
    SpreadActivity(changed);
    if (!activeInTree)
        for (const auto& component : changed) component->StopAllRoutines();
    for (const auto& component : changed) component->CreateIfDue();
    for (const auto& component : changed) component->EnableOrDisable();
}

// Settles this object from its own flag and its parent's settled state, then goes down. It stops
// where nothing changes: when a parent is switched on, a child that is itself switched off stays
// inactive and its subtree is not walked. Without a parent only a scene root can be active, which
// keeps templates inert.
void SceneObject::SpreadActivity(std::vector<Pin<Component>>& changed) {
    const bool active = activeSelf && !isDying && (parent ? parent->activeInTree : isSceneRoot);
    if (active == activeInTree) return;
    activeInTree = active;
    for (const auto& component : components) {
        Stage::Current().SetFindable(*component, active);
        changed.push_back(component);
    }
    for (const auto& child : children) child->SpreadActivity(changed);
}

// ---- Tree

Ref<SceneObject> SceneObject::Parent() const {
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& next, bool keepWorldPosition) {
    if (!IsAlive()) return;
    SceneObject& target = next ? *next : Top();
    if (&target == parent) return;
    if (isTemplate || target.isTemplate || target.IsInside(*this))
        throw std::logic_error("Cannot put " + Path() + " under " + target.Path());

    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();

    // LeaveParent drops the old parent's pin, so this one holds the object through the move and
    // its callbacks.
    const Pin<SceneObject> keep(this);
    LeaveParent();
    target.Adopt(*this);
    // By index: a callback may add a component.
    for (std::size_t i = 0; i < components.size(); ++i)  // NOLINT(modernize-loop-convert): as said above
        components[i]->Call(&Component::OnParentChanged);

    if (keepWorldPosition) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under an outer scale of 4 gives a local 0.5. If either outer axis is
        // zero, the local scale stays as it was.
        if (const Vec2 outer = target.WorldScale(); outer.x != 0 && outer.y != 0) localScale = scale / outer;
    }
    RefreshActivity();
}

void SceneObject::Adopt(SceneObject& child) {
    child.parent = this;
    child.isTemplate = isTemplate;
    children.emplace_back(child);
}

void SceneObject::LeaveParent() {
    // The pointer is cleared before the pin is erased, since erasing it may free this object.
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

SceneObject& SceneObject::Top() {
    return parent ? parent->Top() : *this;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].Get() : nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    // NOLINTNEXTLINE(modernize-use-ranges): a handle compares with a pointer only one way round
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const Pin<SceneObject> self(this);
    std::erase(siblings, this);
    // The count is taken after the removal: of three siblings two remain, so index 5 becomes 2,
    // the end, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), self);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    // For "Icon/Flame" the slash is at 4, so "Icon" is matched here and "Flame" inside that child.
    // Only the first child with a matching name is entered; a later namesake is not tried.
    const auto slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref<SceneObject>(child) : child->Find(path.substr(slash + 1));
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child;
        if (auto found = child->FindDescendant(wanted)) return found;
    }
    return {};
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || ((parent != nullptr) && parent->IsInside(ancestor));
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

// ---- Placement

Vec2 SceneObject::Position() const {
    return parent ? World().origin : origin + localPosition;
}

void SceneObject::SetPosition(Vec2 world) {
    // Undoes the parent's frame, then the origin: with an unturned, unscaled parent at (10, 0) and
    // an origin of (2, 0), world (15, 0) becomes local (3, 0).
    localPosition = (parent ? parent->World().LocalPoint(world) : world) - origin;
}

float SceneObject::Rotation() const {
    return localRotation + (parent ? parent->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

Vec2 SceneObject::WorldScale() const {
    return parent ? localScale * parent->WorldScale() : localScale;
}

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees == localRotation) return;
    localRotation = degrees;
    // Must stay in step with the angle, because Local() reads only the heading.
    heading = Direction(degrees);
}

Affine SceneObject::Local() const {
    // At 90 degrees and scale (2, 3) the heading is (0, 1), so the axes become (0, 2) and (-3, 0).
    return {heading * localScale.x, Vec2(-heading.y, heading.x) * localScale.y, origin + localPosition};
}

Affine SceneObject::World() const {
    return parent && !parent->isSceneRoot ? parent->World() * Local() : Local();
}

// ---- Components

Component& SceneObject::AddComponent(ComponentMaker make) {
    if (!IsAlive()) throw std::logic_error("Cannot add a component to the destroyed " + name);
    Component& component = Attach(make);
    Stage::Current().SetFindable(component, activeInTree);
    component.Construct();
    component.CreateIfDue();
    component.EnableOrDisable();
    return component;
}

// Runs no callbacks, so that a cloner can fill in the fields first. The maker is kept for making a
// copy of the same class.
Component& SceneObject::Attach(ComponentMaker make) {
    Component& component = *components.emplace_back(make());
    component.owner = this;
    component.maker = make;
    return component;
}

bool SceneObject::VisitOwn(Visitor& visitor, Search) const {
    return std::ranges::any_of(components, [&](const auto& component) { return visitor.Take(*component); });
}

// Tests a child's own flag, not its state in the tree, so a search from an inactive object still
// reaches children that are themselves switched on.
bool SceneObject::VisitDown(Visitor& visitor, Search search) const {
    return VisitOwn(visitor, search) || std::ranges::any_of(children, [&](const auto& child) {
               return (child->activeSelf || search == Search::WithInactive) && child->VisitDown(visitor, search);
           });
}

bool SceneObject::VisitUp(Visitor& visitor, Search search) const {
    return VisitOwn(visitor, search) || ((parent != nullptr) && parent->VisitUp(visitor, search));
}

// ---- End of life

void SceneObject::Destroy() {
    if (isTemplate) throw std::logic_error("Cannot destroy the template " + Path());
    Stage::Current().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    if (!IsAlive() || isDying) return;
    isDying = true;
    // With isDying set the tree comes out inactive, so the disabling pass runs before
    // NotifyDestroyed.
    RefreshActivity();

    // Everything in the tree is told before anything in it expires, so that its parts can still reach each other.
    for (const auto& component : GetComponentsInChildren<Component>(Search::WithInactive))
        if (component) component->NotifyDestroyed();
    if (IsAlive()) ExpireTree();
}

// Children go first, while their ancestors are still attached and their world positions can be
// computed. Each removes itself from the list through LeaveParent, which is what ends the first
// loop.
void SceneObject::ExpireTree() {
    while (!children.empty()) children.back()->ExpireTree();
    while (!components.empty()) components.back()->Detach();

    // Whoever has pinned the object still finds it where it died.
    localPosition = Position();
    origin = Vec2(0);
    isDying = true;
    // Has to precede LeaveParent, which may drop the last other pin while this method is still
    // running.
    Stage::Current().KeepUntilFrameEnds(*this);
    LeaveParent();
    Expire();
}
