/*
 * Shows named lines, category switches and action buttons in a panel that can be folded away over
 * the game. The static entry points reach the current panel through `main` and do nothing without
 * one; lines, categories and buttons sit in static maps that the panel fills as names first turn
 * up. A logged text goes into its line, and a Refresh then decides from the category's state
 * whether the line shows. The engine's log and the frame counter feed the same path as outside
 * callers.
 */
#include "services/debug/debug_panel.h"

#include <cmath>
#include <cstdint>

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr Color systemColor{0.4f, 1, 0.6f, 1};
constexpr Color warningColor{0.9f, 0.9f, 0.4f, 1};
constexpr Color errorColor{1, 0.4f, 0.4f, 1};
constexpr Color ignoringColor{0.4f, 1, 0.4f, 1};
constexpr float foldedOpacity = 0.5f;

/// Equal texts share a line, so the same message logged again does not fill the console.
std::string NameOf(const std::string& text) {
    // FNV-1a over the bytes, in unsigned 32-bit arithmetic, where overflow wraps by definition.
    // The cast keeps a char with its high bit set from being sign-extended before the XOR. An
    // empty text gives "2166136261".
    std::uint32_t hash = 2166136261u;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return std::to_string(hash);
}

Ref<SceneObject> Emit(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> item = Instantiate(*original, parent);
    item->SetLocalScale(1);
    // Activated explicitly, so that a template may itself stay inactive in the scene.
    item->SetActive(true);
    return item;
}

}  // namespace

void DebugPanel::Fields(FieldList& fields) {
    fields("lockOnStart", lockOnStart)("ignoreDefLogOnStart", ignoreDefLogOnStart);
    fields("hideNewCategories", hideNewCategories)("onlyInDebugMode", onlyInDebugMode)("ignoreDefLog", ignoreDefLog);
    fields("textItemTemplate", textItemTemplate)("buttonItemTemplate", buttonItemTemplate);
    fields("categoryItemTemplate", categoryItemTemplate)("logContent", logContent)("categoryContent", categoryContent);
    fields("controlPanel", controlPanel)("lockButton", lockButton)("unlockButton", unlockButton);
    fields("clearButton", clearButton)("deflogButton", deflogButton)("showAllButton", showAllButton);
    fields("hideAllButton", hideAllButton)("closeButton", closeButton)("group", group)("unlockPanel", unlockPanel);
    fields("fpsUpdateDelay", fpsUpdateDelay);
}

void DebugPanel::OnCreate() {
    main = this;
    if (onlyInDebugMode && !Device::IsDebugBuild()) {
        // Players never see it, and nothing can log to it.
        main = nullptr;
        Owner().Destroy();
        return;
    }
    group->Owner().SetActive(true);
    unlockPanel->SetActive(true);

    lockButton->onClick.Add(*this, &DebugPanel::Collapse);
    unlockButton->onClick.Add(*this, &DebugPanel::Expand);
    clearButton->onClick.Add(*this, [] { Clear(); });
    deflogButton->onClick.Add(*this, &DebugPanel::ToggleDefaultLog);
    deflogButton->TargetGraphic().color = ignoreDefLog ? ignoringColor : Color{};
    showAllButton->onClick.Add(*this, [this] { SetAllCategories(true); });
    hideAllButton->onClick.Add(*this, [this] { SetAllCategories(false); });
    // Closing only deactivates the panel. It remains `main`, so lines logged meanwhile are still
    // kept, and isActive() tells the difference.
    closeButton->onClick.Add(*this, [this] { Owner().SetActive(false); });

    if (lockOnStart) Collapse();
    ::Log::OnMessage().Add(*this, &DebugPanel::OnEngineLog);
    fpsTime = Time::UnscaledNow();
}

void DebugPanel::OnDestroy() {
    ::Log::OnMessage().Remove(*this);
    // The maps are shared by all panels. If another panel has become `main`, they are its to use
    // and must stay; they are emptied only when this panel is `main` or there is none.
    if (main.Get() != this && main) return;
    buttons->clear();
    messages->clear();
    categories->clear();
}

bool DebugPanel::isActive() {
    return main && main->Owner().ActiveInTree();
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& message) {
    if (!main) return;
    Message& line = main->LineOf(name, category);
    // An empty message leaves the line's last text standing. A new line then shows just its name
    // and a colon.
    if (!message.empty()) line.text = message;
    main->Refresh(line);
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& stacktrace,
                     const std::string& message) {
    // The trace goes below the message; without one, no empty line is added.
    Log(name, category, stacktrace.empty() ? message : message + "\n" + stacktrace);
}

void DebugPanel::AddDelegate(const std::string& name, std::function<void()> action) {
    if (!main) return;
    // A new name gets an empty entry here, which is filled through the reference below. A name
    // that already has its button skips the building and only gains another listener.
    Ref<SceneObject>& button = (*buttons)[name];
    if (!button) {
        button = Emit(main->buttonItemTemplate, main->logContent);
        // Named as one word, so that a script can tap it: "Add Coins" is "AddCoins".
        button->name = name;
        std::erase(button->name, ' ');
        if (const auto label = LabelOf(*button)) label->text = name;
        // Emit leaves the new button active. This refresh goes over the action buttons and hides
        // it at once if the panel is folded or the category is off; it also creates the category
        // with the first action.
        main->Refresh(main->CategoryOf(delegatesCategory));
    }
    button->GetComponent<Button>()->onClick.Add(*main, std::move(action));
}

void DebugPanel::Clear() {
    // The labels' objects have to be destroyed before the map forgets them. Categories are left
    // alone, so what was switched on or off stays so after a clear.
    for (auto& [key, message] : *messages)
        if (message.display) message.display->Owner().Destroy();
    messages->clear();
}

DebugPanel::Message& DebugPanel::LineOf(const std::string& name, const std::string& category) {
    // The same name may be used in two categories: "FPS" in "System" is kept under "FPS_System".
    const std::string key = name + "_" + category;
    if (messages->contains(key)) return messages->at(key);
    Message& line = (*messages)[key];
    line.name = name;
    line.category = category;
    line.display = LabelOf(*Emit(textItemTemplate, logContent));
    if (line.display) line.display->color = ColorOf(category);
    // Called for its effect, not its result: Refresh hides a line whose category is not in the
    // map, so the category must exist before the line is first refreshed.
    CategoryOf(category);
    return line;
}

DebugPanel::Category& DebugPanel::CategoryOf(const std::string& name) {
    if (categories->contains(name)) return categories->at(name);
    Category& category = (*categories)[name];
    category.name = name;
    // With hideNewCategories set, as it is by default, the lines of a new category are kept but
    // stay hidden until its button is pressed.
    category.state = !hideNewCategories;
    category.button = Emit(categoryItemTemplate, categoryContent);
    category.button->name = name;
    if (const auto label = LabelOf(*category.button)) {
        label->text = name;
        label->color = ColorOf(name);
    }
    // The listener holds a copy of the name and looks the category up on each click, so it does
    // not depend on where the map keeps its entries.
    category.button->GetComponent<Button>()->onClick.Add(*this, [this, name] {
        Category& toggled = categories->at(name);
        toggled.state = !toggled.state;
        Refresh(toggled);
    });
    return category;
}

void DebugPanel::Refresh(const Message& message) const {
    if (!message.display) return;
    message.display->text = message.name + ": " + message.text;
    // Hidden lines have their text updated as well, so they are current when their category is
    // switched on.
    const bool shown = categories->contains(message.category) && categories->at(message.category).state;
    message.display->Owner().SetActive(shown);
}

void DebugPanel::Refresh(const Category& category) const {
    if (category.button)
        category.button->GetComponent<Button>()->TargetGraphic().color =
            category.state ? Color{} : Color{0.55f, 0.55f, 0.55f, 1};
    // This category governs the action buttons, not lines of text. They need both an unfolded
    // panel and the category on; switching it on while folded shows nothing until Expand.
    if (category.name == delegatesCategory) {
        for (auto& [name, button] : *buttons)
            if (button) button->SetActive(!locked && category.state);
        return;
    }
    for (auto& [key, message] : *messages)
        if (message.category == category.name) Refresh(message);
}

void DebugPanel::SetAllCategories(bool state) {
    for (auto& [name, category] : *categories) {
        category.state = state;
        Refresh(category);
    }
}

// Folding leaves the log lines in view at half opacity and stops the group from taking the
// pointer. The action buttons share logContent with the lines, so they are hidden one by one;
// category states are not touched, which lets Expand restore them.
void DebugPanel::Collapse() {
    locked = true;
    controlPanel->SetActive(false);
    categoryContent->SetActive(false);
    unlockPanel->SetActive(true);
    group->opacity = foldedOpacity;
    group->takesPointer = false;
    for (auto& [name, button] : *buttons)
        if (button) button->SetActive(false);
}

void DebugPanel::Expand() {
    locked = false;
    controlPanel->SetActive(true);
    categoryContent->SetActive(true);
    unlockPanel->SetActive(false);
    group->opacity = 1;
    group->takesPointer = true;
    // The category does not exist until the first action is added, so it is looked for before at()
    // is used.
    const bool delegatesShown = categories->contains(delegatesCategory) && categories->at(delegatesCategory).state;
    for (auto& [name, button] : *buttons)
        if (button) button->SetActive(delegatesShown);
}

void DebugPanel::ToggleDefaultLog() {
    // This affects only messages still to come; engine lines already in the console stay.
    ignoreDefLog = !ignoreDefLog;
    deflogButton->TargetGraphic().color = ignoreDefLog ? ignoringColor : Color{};
}

void DebugPanel::OnEngineLog(::Log::Level level, const std::string& message) const {
    if (ignoreDefLog) return;
    // The hash serves as the line's name: a warning repeated a hundred times rewrites one line,
    // while a different text normally gets its own.
    const std::string name = NameOf(message);
    switch (level) {
        case ::Log::Level::Error: {
            Log(name, "Error", "", message);
            return;
        }
        case ::Log::Level::Warning: {
            Log(name, "Warning", "", message);
            return;
        }
        case ::Log::Level::Info: {
            Log(name, "Log", message);
            return;
        }
    }
}

void DebugPanel::OnUpdate() {
    ++FPSCounter;
    const double now = Time::UnscaledNow();
    if (now <= fpsTime + fpsUpdateDelay) return;
    // Divides by the time that really passed, not by the nominal delay. With the delay at 0.5, 31
    // frames in 0.51 seconds give 60.8, shown as 61. The early return above has already ruled out
    // a span of zero.
    const auto perSecond = static_cast<int>(std::lround(FPSCounter / (now - fpsTime)));
    Log("FPS", "System", std::to_string(perSecond));
    fpsTime = now;
    FPSCounter = 0;
    // Written again with each measurement, so this line, like the frame rate, comes back after
    // Clear().
    Log("DeviceID", "System", Device::Id());
}

// These names must match those that OnUpdate and OnEngineLog log under; any other category gets
// the default colour.
Color DebugPanel::ColorOf(const std::string& category) {
    if (category == "System") return systemColor;
    if (category == "Warning") return warningColor;
    if (category == "Error") return errorColor;
    return {};
}

// Gives the first label found in the item, or an empty Ref if its template has none, which callers
// have to test for.
Ref<Label> DebugPanel::LabelOf(const SceneObject& item) {
    const auto labels = item.GetComponentsInChildren<Label>();
    return labels.empty() ? Ref<Label>{} : labels.front();
}
