#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/bindings/named_events.h"
#include "core/content/live_content.h"
#include "core/grid/int2.h"

class Button;
class ContentAnimator;
class Label;
class Sprite;

/// One pose of a dialogue character; the object's name is the pose's. The bubble's arrow ends at `bubbleConnector`.
class CharacterPose final : public Component {
public:
    void Fields(FieldList& fields) override;

    Ref<SceneObject> bubbleConnector;
};

/// A figure at a corner of the tutorial that shows one pose at a time.
class Character final : public ILiveContent, public IAnimated {
public:
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Show", "Hide"}; }

    /// Shows the first pose of that name and hides the others; an unknown name hides them all.
    void SetPose(std::string_view name);
    Routine Show();
    Routine Hide();
    bool IsAnimating() const;

    std::vector<Ref<CharacterPose>> poses;
    Ref<CharacterPose> currentPose;

private:
    Ref<ContentAnimator> animator;
};

/// The bubble in which the characters speak, with an arrow to the speaker. A tap anywhere on it continues.
class SpeechBubble final : public ILiveContent, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Show", "Hide"}; }

    /// Without a character in a pose, it speaks without an arrow.
    void Say(std::string text, const Ref<class Character>& character);
    Routine Show();
    Routine Hide();
    bool clicked = false;  ///< tapped since the last `Say`

    Ref<SceneObject> arrow;
    Ref<Label> label;
    Ref<Button> clickHandler;
    Ref<SceneObject> arrowConnector;
    /// Stands on the speaker's side of the screen's middle line, its distance from that line kept.
    Ref<SceneObject> plate;

private:
    void FaceSpeaker() const;
    void OnLateUpdate() override;
    void OnClick();

    Ref<ContentAnimator> animator;
};

/// The pointing hand: it travels over a few cells again and again, until the next move or the next hand.
class DialogueHelper final : public ILiveContent {
public:
    enum class LoopingMode { Loop = 0, PingPong = 1, Circle = 2 };
    static constexpr float speed = 2;  // world units a second

    void Fields(FieldList& fields) override;
    void Initialize() override;

    /// Starts the hand's travel, and with `autohide` its wait for the next move.
    void Show(std::vector<int2> cells);
    /// Removes the hand.
    void Hide();

    std::vector<int2> slots;
    bool autohide = true;
    LoopingMode loopingMode = LoopingMode::Loop;

private:
    Routine Movement();
    Routine AutoHide();
    Routine MoveTo(int2 cell);

    Ref<Sprite> renderer;
};
