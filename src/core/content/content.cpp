/*
 * Indexes the templates by name and finds the source for live objects and plain copies. The index
 * is built from `cItems` when the registry is created, or by `Items()` if a look-up comes earlier.
 * `RequireTemplate` and `TemplateOf` build on `GetTemplate` and turn its empty answer into an
 * exception.
 */
#include "core/content/content.h"

#include <clocale>
#include <locale>
#include <stdexcept>

#include "engine/data/fields.h"

template <>
struct FieldCodec<TreeFolder> {
    static TreeFolder Parse(std::string_view fullPath) {
        TreeFolder folder;
        folder.SetFullPath(fullPath);
        return folder;
    }
};

namespace Velmora::GameCore {

void Content::Item::Fields(FieldList& fields) {
    fields("item", item)("path", path);
}

void Content::Fields(FieldList& fields) {
    fields("cItems", cItems)("categories", categories)("SDSymbols", SDSymbols);
}

void Content::Initialize() {
    // Entries without an object go first, because the loop below reads the name through
    // `entry.item`.
    std::erase_if(cItems, [](const Item& entry) { return !entry.item; });
    // Without this, a second call would meet its own earlier entries and report each name as a
    // duplicate.
    content.clear();
    for (const Item& entry : cItems)
        if (!content.emplace(entry.item->name, entry.item).second)
            throw std::invalid_argument("The registry lists \"" + entry.item->name + "\" twice");
    // Set last, so that a first run that throws leaves it false and the next `Items()` indexes
    // again.
    initialized = true;
}

Ref<SceneObject> Content::GetTemplate(const std::string& name) {
    // Also builds the index when needed; an absent registry gives an empty list too, so `main` can
    // be used below.
    if (Items().empty()) return {};
    const auto found = main->content.find(name);
    return found != main->content.end() ? found->second : nullptr;
}

Ref<SceneObject> Content::GetItem(const std::string& name) {
    // Unlike the other look-ups, this one takes the index as it stands.
    if (!main) return {};
    const auto found = main->content.find(name);
    return found != main->content.end() && found->second ? Instantiate(*found->second) : nullptr;
}

void Content::StartRuntime() {
    // Numbers and dates in saved texts and level files must read the same on every machine.
    std::setlocale(LC_ALL, "C");
    // Streams take the global locale when they are constructed, so those that already exist keep
    // theirs.
    std::locale::global(std::locale::classic());
}

Ref<SceneObject> Content::GetItem(const std::string& name, Vec2 position) {
    const auto copy = GetItem(name);
    if (copy) copy->SetPosition(position);
    return copy;
}

Ref<SceneObject> Content::GetItem(const std::string& name, Vec2 position, float rotation) {
    const auto copy = GetItem(name, position);
    if (copy) copy->SetRotation(rotation);
    return copy;
}

const std::vector<Content::Item>& Content::Items() {
    static const std::vector<Item> none;
    if (!main) return none;
    if (!main->initialized) main->Initialize();
    return main->cItems;
}

SceneObject& Content::RequireTemplate(const std::string& name) {
    if (const auto source = GetTemplate(name)) return *source;
    throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
}

SceneObject& Content::TemplateOf(const Ref<ILiveContent>& reference) {
    if (!reference) throw std::invalid_argument("The registry has no template of that kind");
    // Emitting from a live object therefore copies its template, not the object in its present
    // state.
    if (reference->original) return *reference->original;
    // The look-up must lead back to this very object: another one that merely bears a template's
    // name is refused.
    if (SceneObject& source = reference->Owner(); GetTemplate(source.name) == &source) return source;
    throw std::invalid_argument(
        "This is a wrong reference. Use only original references from Content manager or instances which was created "
        "by original reference.");
}

void Content::ThrowWrongKind(const SceneObject& source, const std::type_info& kind) {
    throw std::invalid_argument("The template \"" + source.name + "\" carries no " + TypeName(kind));
}

}  // namespace Velmora::GameCore
