#pragma once

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Label;

/// A console for developers, over the game in debug builds: named lines by category (a line with the same name and
/// category is written over), the engine's own log, the frame rate, and buttons that other parts add to try things.
/// Anyone may log to it or add a button at any time; without a console, nothing happens.
class DebugPanel final : public Component {
public:
    static inline Ref<DebugPanel> main;
    static inline const std::string delegatesCategory = "Delegates";

    static void Log(const std::string& name, const std::string& category, const std::string& message);
    static void Log(const std::string& name, const std::string& message) { Log(name, "N/A", message); }
    static void Log(const std::string& name, const std::string& category, const std::string& stacktrace,
                    const std::string& message);
    /// A second action of the same name joins the first on its button.
    static void AddDelegate(const std::string& name, std::function<void()> action);
    static void Clear();
    static bool isActive();

    void Fields(FieldList& fields) override;

    bool lockOnStart = true;
    bool ignoreDefLogOnStart = true;
    bool hideNewCategories = true;
    bool onlyInDebugMode = true;
    bool ignoreDefLog = false;  ///< The engine's own lines are left out.
    bool locked = false;        ///< Folded away.

    Ref<SceneObject> textItemTemplate;
    Ref<SceneObject> buttonItemTemplate;
    Ref<SceneObject> categoryItemTemplate;
    Ref<SceneObject> logContent;
    Ref<SceneObject> categoryContent;
    Ref<SceneObject> controlPanel;
    Ref<Button> lockButton;
    Ref<Button> unlockButton;
    Ref<Button> clearButton;
    Ref<Button> deflogButton;
    Ref<Button> showAllButton;
    Ref<Button> hideAllButton;
    Ref<Button> closeButton;
    Ref<CanvasGroup> group;
    Ref<SceneObject> unlockPanel;

    float fpsUpdateDelay = 0.5f;  // seconds

private:
    struct Message {
        std::string name;
        std::string category;
        std::string text;
        Ref<Label> display;
    };
    struct Category {
        std::string name;
        bool state = false;
        Ref<SceneObject> button;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Collapse();
    void Expand();
    void ToggleDefaultLog();
    void SetAllCategories(bool state);

    Message& LineOf(const std::string& name, const std::string& category);
    Category& CategoryOf(const std::string& name);
    void Refresh(const Message& message) const;
    void Refresh(const Category& category) const;
    void OnEngineLog(::Log::Level level, const std::string& message) const;

    static Color ColorOf(const std::string& category);
    static Ref<Label> LabelOf(const SceneObject& item);

    double fpsTime = 0;
    int FPSCounter = 0;

    static inline PerRun<OrderedMap<std::string, Category>> categories;
    static inline PerRun<OrderedMap<std::string, Message>> messages;
    static inline PerRun<OrderedMap<std::string, Ref<SceneObject>>> buttons;
};
