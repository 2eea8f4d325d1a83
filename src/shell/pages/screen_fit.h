#pragma once

#include "engine/scene/component.h"

class ClipPlayer;
class CPanel;

/// Shrinks its object on screens longer than 16:9, each time it is activated.
class DynamicScaleUI final : public Component {
public:
    void Fields(FieldList& fields) override;

    float defaultScale = 1;
    bool useDynamicScale = true;

private:
    void OnEnable() override;
};

/// Shrinks an element on screens at least twice as long as they are wide.
class ScaleUI final : public Component {
public:
    void Fields(FieldList& fields) override;

    float scale4iPhoneX = 0.85f;
    Ref<SceneObject> target;  ///< Its own object unless set.

private:
    void OnCreate() override;
};

/// Asks a large screen to be drawn at fewer pixels.
class AdaptiveResolution final : public Component {
private:
    void OnStart() override;
};

/// Keeps an element right while a clip above it plays. Its `vertices` and `material` always are, since a graphic is
/// built anew for every picture; with `layout`, the group around it is arranged again after the clip has had its say.
class UIAnimationIssue final : public Component {
public:
    void Fields(FieldList& fields) override;

    bool vertices = true;
    bool layout = false;
    bool material = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<ClipPlayer> animation;
    Ref<CPanel> panel;
};
