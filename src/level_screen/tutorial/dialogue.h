#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/level/level_extension.h"
#include "core/grid/int2.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"

namespace pugi {
class xml_node;
}
class ContentAnimator;
class Dialogue;
class Label;

/// One step of a tutorial's script. The dialogue runs the steps one after another, and tells every step when the
/// dialogue and each step begin and end, so that a step can prepare the screen or tidy it up.
class ActionInfo {
public:
    using State = std::vector<std::pair<std::string, std::string>>;

    virtual ~ActionInfo() = default;

    /// A new step of the kind that the element names, read from it; none for an unknown kind or a value that does
    /// not read.
    static std::unique_ptr<ActionInfo> Parse(pugi::xml_node element);
    /// Appends an element named after the step's kind to `parent`, for level tools.
    static pugi::xml_node ToXML(const ActionInfo& action, pugi::xml_node parent);
    /// Every kind of step by its element name, ordered by name.
    static const std::vector<std::string>& Types();

    virtual void Serialize(pugi::xml_node element) const = 0;
    /// Throws when a value does not read.
    virtual void Deserialize(pugi::xml_node element) = 0;
    /// Runs on the dialogue's object.
    virtual Routine Logic() = 0;

    virtual void OnDialogueStart() {}
    virtual void OnActionStart([[maybe_unused]] ActionInfo& action) {}
    virtual void OnActionComplete([[maybe_unused]] ActionInfo& action) {}
    virtual void OnDialogueComplete() {}
    /// As the board is built, long before the dialogue shows.
    virtual void OnDialogueCreated() {}
    virtual State GetState() const { return {}; }
    virtual std::string GetDetails() const { return {}; }

    /// The element name: "ActionWaitNextMove".
    virtual std::string ClassName() const = 0;
    /// "Wait Next Move".
    std::string ToString() const;

    Ref<Dialogue> dialogue;
};

/// A level's scripted tutorial. It waits, hidden, until the goal preview has gone, then shows itself, runs its script
/// and removes itself. Its "UI" child holds the characters and the speech bubble.
class Dialogue final : public ILevelExtension, public IAnimated {
public:
    using Actions = std::vector<std::unique_ptr<ActionInfo>>;

    static inline PerRun<Event<>> onShown;
    static inline PerRun<Event<>> onComplete;

    /// The script of a level's entry; broken text gives none, a step that does not read is left out.
    static Actions GetActionList(LevelExtensionInfo& info);
    static LevelParameter& GetActionParameter(LevelExtensionInfo& info);

    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;
    void Setup(LevelExtensionInfo& entry) override;
    Names GetAnimationNames() const override { return {"Show", "Hide"}; }

    void Show();
    /// Parent of the characters and the bubble.
    SceneObject& Root() const;
    bool IsRunning() const { return running; }
    /// The step that follows `step` in the script; none after the last.
    ActionInfo* StepAfter(const ActionInfo& step) const;
    /// Stands the characters and the bubble where they cover the fewest of these cells: above the booster bar while
    /// the lesson lets the boosters be used, else at the foot of the screen; below the top bar and the title when
    /// that covers fewer of them, and over the board's middle when both do. `speakerSide` is -1 for a speaker on the
    /// left, 1 on the right and 0 for none.
    void PlaceStage(const std::vector<int2>& keepClear, int speakerSide);
    /// Whether the stage stands at the top of the screen.
    bool StageOnTop() const { return stageOnTop; }

    Ref<SceneObject> uiRoot;
    Ref<Label> contentText;
    Ref<SceneObject> titlePlate;  ///< shown only when the tutorial has a title
    Ref<SceneObject> stage;       ///< parent of the characters and the bubble, inside the UI root
    float stageHeight = 560;      ///< canvas units: the tallest character with the bubble beside it

private:
    /// Between the board's top row and the foot of the top bar `ceiling` or of any counter that stands lower.
    void PlaceTitle(float ceiling, float cellHalf);
    Routine Run();
    template <class Hook>
    void ForEachAction(Hook hook);

    Ref<ContentAnimator> animator;
    Actions actions;
    bool running = false;
    bool stageOnTop = false;
    Ref<SceneObject> hiddenName;  ///< the level's name, under the title while the lesson shows
};

/// The title key of a tutorial: its key path, where the old misspelt "tutoral/" paths name their tutorial by the
/// second piece.
std::string DialogueTitleKey(const std::string& keyPath);
