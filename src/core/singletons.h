#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// The bases of the managers. In each, `T` is the class that derives from it.

namespace Velmora::GameCore {

/// A manager placed in a scene. It is `main` before anything in that scene is created; the last one made wins.
template <class T>
class SceneSingleton : public Component {
public:
    static inline Ref<T> main;

protected:
    void OnConstruct() override { main = static_cast<T*>(this); }

private:
    SceneSingleton() = default;
    friend T;
};

}  // namespace Velmora::GameCore

namespace kq::quorvane::Core {

/// A manager that whoever adds it also publishes, by setting `Instance`.
template <class T>
class SingletonComponent : public Component {
public:
    static inline Ref<T> Instance;

    static void DestoryInstance() { Instance = nullptr; }
    virtual void OnSingletonInitialized() {}

protected:
    void OnApplicationQuit() override { DestoryInstance(); }

private:
    SingletonComponent() = default;
    friend T;
};

/// A manager that is looked for in the scenes when it is first needed, and made if there is none.
template <class T>
class SingletonSceneObject : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) instance = FindObjectOfType<T>();
        if (!instance) instance = SceneObject::Create(TypeName(typeid(T)))->AddComponent<T>();
        return instance;
    }

    static void DestoryInstance() {
        if (const Ref<T> old = std::exchange(instance, {})) old->Owner().Destroy();
    }

    virtual void OnSingletonInitialized() { Scenes::KeepAcrossLoads(Instance()->Owner()); }

protected:
    void OnApplicationQuit() override { DestoryInstance(); }

private:
    SingletonSceneObject() = default;
    friend T;

    static inline Ref<T> instance;
};

/// A plain object that is made at its first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!*instance) instance = std::make_shared<T>();
        return **instance;
    }

    static void DestoryInstance() { instance = nullptr; }

private:
    Singleton() = default;
    friend T;

    static inline PerRun<std::shared_ptr<T>> instance;
};

}  // namespace kq::quorvane::Core

using kq::quorvane::Core::Singleton;
using kq::quorvane::Core::SingletonComponent;
using kq::quorvane::Core::SingletonSceneObject;
using Velmora::GameCore::SceneSingleton;
