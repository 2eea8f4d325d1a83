#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/grid/int2.h"
#include "level_screen/tutorial/dialogue.h"

class Character;
class IChip;
class SlotHighlight;
class SpeechBubble;

/// The session's switches for the tutorial, and where its phrases are. They take effect as the board is built.
class ActionSettings final : public ActionInfo {
public:
    /// The phrase path of the running tutorial; none without one.
    static inline PerRun<std::optional<std::string>> KeyPath;
    /// The path of a script that names none: such a lesson has no title of its own.
    static constexpr const char* untitled = "untitled";

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    void OnDialogueComplete() override;
    void OnDialogueCreated() override { Apply(); }
    State GetState() const override { return {{"Localization Key Format", keyPath}}; }
    std::string ClassName() const override { return "ActionSettings"; }

    void Apply() const;

    bool mBooster = true;
    bool sBooster = true;
    bool hints = true;
    bool rollback = true;  ///< Switches all three back on at the end.
    std::string keyPath = untitled;
};

/// Shows a character at a corner in a pose, or hides the one there.
class ActionCharacter final : public ActionInfo {
public:
    enum class Corner { Left = 0, Right = 1 };
    enum class ActionType { Show = 0, Hide = 1 };
    using PerCorner = std::array<std::map<std::string, Ref<Character>>, 2>;

    /// The characters made for this dialogue, by corner and template name; and the one shown at each corner.
    static inline PerRun<std::optional<PerCorner>> characters;
    static inline PerRun<std::optional<std::array<Ref<Character>, 2>>> current;

    static Ref<Character> Current(Corner corner);

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;
    State GetState() const override;
    std::string GetDetails() const override;
    std::string ClassName() const override { return "ActionCharacter"; }

    Ref<Character> prefab;  ///< template; none when the script names none or one that is not registered
    Corner corner = Corner::Left;
    ActionType type = ActionType::Show;
    std::string pose;
};

/// A character speaks; the script goes on once the player has tapped the bubble.
class ActionSay final : public ActionInfo {
public:
    static inline Ref<SpeechBubble> bubble;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;
    State GetState() const override;
    std::string GetDetails() const override { return Text(); }
    std::string ClassName() const override { return "ActionSay"; }

    /// What is said: the phrase, or the literal text.
    std::string Text() const;
    /// Whether the next step waits for the player's move: then that move ends the speech as a tap does.
    bool AsksForAMove() const;

    ActionCharacter::Corner corner = ActionCharacter::Corner::Left;
    bool localized = false;
    std::string key;
    std::string text;
};

/// The pointing hand travels over the cells; with no cells it leaves.
class ActionHelper final : public ActionInfo {
public:
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    std::string ClassName() const override { return "ActionHelper"; }

    std::vector<int2> slots;
    int looping = 0;  ///< a `DialogueHelper::LoopingMode`
    bool autohide = true;
};

/// Lifts cells out of the tutorial's shade.
class ActionHighlightSlots final : public ActionInfo {
public:
    static inline Ref<SlotHighlight> highlight;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;
    std::string ClassName() const override { return "ActionHighlightSlots"; }

    std::vector<int2> slots;
    bool autohide = true;
};

/// Lets the player touch only these cells, or lifts the limit. From the dialogue's start until the step runs, no
/// cell can be touched.
class ActionLimitInteraction final : public ActionInfo {
public:
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;
    std::string ClassName() const override { return "ActionLimitInteraction"; }

    std::vector<int2> slots;
    bool disable = false;
};

/// Puts a bomb into each listed cell, one after another; the colour of the gem it replaces passes to it.
class ActionAddBomb final : public ActionInfo {
public:
    static constexpr float betweenBombs = 0.2f;  // seconds

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    std::string GetDetails() const override;
    std::string ClassName() const override { return "ActionAddBomb"; }

    Ref<IChip> prefab;
    std::vector<int2> slots;
};

class ActionDelay final : public ActionInfo {
public:
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    std::string GetDetails() const override;
    std::string ClassName() const override { return "ActionDelay"; }

    float seconds = 1;
};

/// Waits for the player's next move.
class ActionWaitNextMove final : public ActionInfo {
public:
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Routine Logic() override;
    void OnActionStart(ActionInfo& action) override;
    std::string ClassName() const override { return "ActionWaitNextMove"; }

    bool skip = false;  ///< kept for level tools; the wait does not read it

private:
    /// The moves left as the speech that asks for this move began.
    std::optional<int> movesWhenAsked;
};
