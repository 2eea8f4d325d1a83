/*
 * Loads, tracks and unloads scenes, each held together by a hidden root object. Load builds a tree
 * under an inactive root, removes the old scenes if asked to, and hands the root to Open, which
 * lists, constructs and activates it before onLoaded is raised. LoadAsync runs the same Load from
 * a routine. The list of roots owns them; the main and kept roots are also remembered by
 * references that are checked before use and reopened when empty.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/data/blueprint.h"
#include "engine/data/data_node.h"
#include "engine/routines/routine.h"
#include "engine/scene/tree_builder.h"

namespace Scenes {
namespace {

struct State {
    std::vector<Pin<SceneObject>> roots;
    Ref<SceneObject> main;
    Ref<SceneObject> kept;
    std::vector<std::string> loading;
    Event<SceneObject&> onLoaded;
};
PerRun<State> state;

// Dead roots are dropped only here, so Roots() has to filter them out in between. The root is
// listed before activation, so callbacks can already find its scene.
SceneObject& Open(const Pin<SceneObject>& root) {
    std::erase_if(state->roots, [](const auto& earlier) { return !earlier->IsAlive(); });
    state->roots.push_back(root);
    TreeBuilder::Construct(*root);
    root->SetActive(true);
    return *root;
}

/// The name of a scene that has no file, or that is on its way out.
const std::string nameless;

SceneObject& OpenIfAbsent(Ref<SceneObject>& root) {
    if (!root) root = Open(TreeBuilder::NewSceneRoot(nameless));
    return *root;
}

Ref<SceneObject> Named(const std::string& name) {
    for (const auto& root : Roots())
        if (root->name == name) return root;
    return {};
}

Routine LoadOverFrames(std::string name, Mode mode, std::shared_ptr<Loading> loading) {
    state->loading.push_back(name);
    co_await NextFrame();
    loading->progress = Loading::ready;
    co_await Until([&] { return loading->allowActivation; });

    // Removes a single entry, so a second pending load of the same name still counts as loading.
    state->loading.erase(std::ranges::find(state->loading, name));
    try {
        Load(name, mode);
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
    }
    loading->progress = 1;
    loading->isDone = true;
}

}  // namespace

void Load(const std::string& name, Mode mode) {
    const DataNode file = DataNode::Load("scenes/" + name + ".xml", "scene");
    const Pin<SceneObject> root = TreeBuilder::NewSceneRoot(name);
    try {
        // The root is not listed yet and the old scenes are untouched, so a failure here only has
        // to destroy the half-built tree.
        Blueprint(file).BuildInto(*root);
    } catch (...) {
        root->DestroyNow();
        throw;
    }

    if (mode == Mode::Single) {
        for (const auto& old : Roots())
            if (old && old != state->kept) old->DestroyNow();
        // Set before Open, so that objects created without a parent in the new scene's callbacks
        // land in this scene.
        state->main = root;
    }
    state->onLoaded(Open(root));
}

std::shared_ptr<Loading> LoadAsync(const std::string& name, Mode mode) {
    auto loading = std::make_shared<Loading>();
    StartTask(LoadOverFrames(name, mode, loading));
    return loading;
}

void Unload(const std::string& name) {
    if (const auto root = Named(name)) {
        // Named() compares names, so the renaming hides the scene at once while its objects live
        // on until the frame ends.
        root->name = nameless;
        root->Destroy();
    }
}

bool IsLoaded(const std::string& name) {
    return static_cast<bool>(Named(name));
}

bool IsLoading(const std::string& name) {
    return std::ranges::count(state->loading, name) > 0;
}

Event<SceneObject&>& OnLoaded() {
    return state->onLoaded;
}

void KeepAcrossLoads(SceneObject& object) {
    object.SetParent(OpenIfAbsent(state->kept));
}

SceneObject& MainRoot() {
    return OpenIfAbsent(state->main);
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : state->roots)
        if (root->IsAlive()) roots.emplace_back(root);
    return roots;
}

void UnloadAll() {
    // The latest first, and again when a dying object makes a new one.
    for (auto roots = Roots(); !roots.empty(); roots = Roots()) roots.back()->DestroyNow();
}

}  // namespace Scenes
