/*
 * Loads all template definitions at the first request and builds each tree only when `Get` first
 * asks for it. An entry keeps its source element beside the built object, so a discarded tree can
 * be built again. Loading, `Define` and lookups share one library per run.
 */
#include "engine/data/templates.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/base/per_run.h"
#include "engine/data/blueprint.h"
#include "engine/data/resources.h"
#include "engine/scene/tree_builder.h"

namespace Templates {
namespace {

struct Entry {
    DataNode source;
    Pin<SceneObject> built;
};

struct Library {
    // References to entries stay valid while others are added, as an `unordered_map` does not move
    // its elements. `names` keeps the order that the map lacks.
    std::unordered_map<std::string, Entry> entries;
    std::vector<std::string> names;

    void Add(DataNode file) {
        for (DataNode& element : file.children) {
            if (element.name != "template")
                throw DataError(element.place, fmt::format("expected <template>, not <{}>", element.name));
            // Copied, because the element that holds it is moved into the entry below.
            const std::string name = element.Require("name").value;
            if (const auto earlier = entries.find(name); earlier != entries.end())
                throw DataError(element.place, fmt::format("there is already a template \"{}\" in {}", name,
                                                           *earlier->second.source.place.file));
            entries[name].source = std::move(element);
            names.push_back(name);
        }
    }
};
PerRun<std::optional<Library>> library;

Library& Loaded() {
    if (!*library) {
        // Filled aside and stored only when complete: if a file throws, the library stays unset
        // and the next call loads afresh.
        Library all;
        for (const std::string& file : Resources::List("templates", ".xml")) all.Add(DataNode::Load(file, "templates"));
        library = std::move(all);
    }
    return **library;
}

Entry& Named(const std::string& name) {
    const auto found = Loaded().entries.find(name);
    if (found == Loaded().entries.end()) throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
    return found->second;
}

void Discard(Entry& entry) {
    // The entry is emptied before the object is destroyed, so it never refers to a tree that is
    // being taken down.
    if (const auto built = std::exchange(entry.built, {})) built->DestroyNow();
}

}  // namespace

SceneObject& Get(const std::string& name) {
    Entry& entry = Named(name);
    if (!entry.built) {
        // Listed before its fields are read, so that templates may refer to each other.
        entry.built = TreeBuilder::NewTemplate(name);
        try {
            Blueprint(entry.source).BuildInto(*entry.built);
        } catch (...) {
            // Otherwise the next `Get` would find `built` set and return a half-filled tree
            // instead of reporting the mistake again.
            Discard(entry);
            throw;
        }
    }
    return *entry.built;
}

bool Exists(const std::string& name) {
    return Loaded().entries.contains(name);
}

std::vector<std::string> Names() {
    return Loaded().names;
}

const DataNode& Source(const std::string& name) {
    return Named(name).source;
}

void Define(const std::string& xml, const std::string& fileName) {
    // The game's own files are loaded first, so a name they already use is refused here as a
    // duplicate.
    Loaded().Add(DataNode::Parse(xml, fileName, "templates"));
}

void Forget() {
    // Without this, `Names` would load every template file just to find nothing to destroy.
    if (!*library) return;
    for (const std::string& name : Names()) Discard(Named(name));
}

}  // namespace Templates
