#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

/// Opens and closes the scenes of `data/scenes`. One is the main scene; additive ones lie over it.
namespace Scenes {

enum class Mode { Single, Additive };

/// A scene on its way in.
struct Loading {
    /// Where `progress` rests while the activation is held.
    static constexpr float ready = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// At once: the scene's objects are created inside this call. A single scene replaces all others.
/// Throws a `DataError`, and changes nothing, when the scene's file is missing or wrong.
void Load(const std::string& name, Mode mode = Mode::Single);

/// Over the next frames. A failure is logged as an error, and the loading is then done as well.
std::shared_ptr<Loading> LoadAsync(const std::string& name, Mode mode = Mode::Single);

/// The scene counts as gone at once; its objects go at the end of the frame. Nothing when it is not loaded.
void Unload(const std::string& name);

bool IsLoaded(const std::string& name);
bool IsLoading(const std::string& name);

/// Raised once a scene's objects have been created, with the hidden object above them, which bears the scene's name.
Event<SceneObject&>& OnLoaded();

/// Takes the object out of its scene, so that it stays when the main scene is replaced.
void KeepAcrossLoads(SceneObject& object);

/// The hidden objects above the main scene, and above each scene in the order of loading.
SceneObject& MainRoot();
std::vector<Ref<SceneObject>> Roots();

/// Destroys everything. The application does this as it ends.
void UnloadAll();

}  // namespace Scenes
