#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/pages/popup.h"

class Label;
class Rect;

/// A tutorial told in a few words over the blurred screen; closing it counts the tutorial as done.
class TutorialPopup final : public BaseBlurBackgroundPopup {
public:
    /// Where the layout waits, out of sight above the screen.
    static constexpr float hiddenAbove = 2048;

    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;

    Ref<Rect> layoutRectT;
    Ref<Label> descriptionText;
    std::function<void()> onHided;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void PutLayoutAway() const;
};

/// One tutorial of the catalogue: its name and what shows it.
class TutorialObjectAsset final : public Component {
public:
    void Fields(FieldList& fields) override;

    std::string tutorialName;
    Ref<SceneObject> template_;
};

/// Which levels carry which tutorial.
class TutorialAsset final : public Component {
public:
    struct TutorialIndex {
        int levelIndex = 0;
        Ref<TutorialObjectAsset> asset;

        void Fields(FieldList& fields);
    };

    void Fields(FieldList& fields) override;

    bool HasContainTutorial(int level) const { return Find(level) != nullptr; }
    /// Of the first entry for that level; none without one.
    Ref<SceneObject> GetTemplate(int level) const;
    std::optional<std::string> GetName(int level) const;

    std::vector<TutorialIndex> indexList;

private:
    const TutorialIndex* Find(int level) const;
};
