#pragma once

#include "engine/scene/component.h"

class ClipPlayer;
class Image;
class Label;

/// The first scene: the logo springs up while the game scene loads behind a bar, and that scene takes over once the
/// bar is full.
class LogoScene final : public Component {
public:
    static constexpr const char* gameScene = "OmbreliaGame";

    void Fields(FieldList& fields) override;

    Ref<ClipPlayer> logo;
    Ref<Label> progressText;
    Ref<Image> progressImage;  ///< Filled from the left.

private:
    void OnCreate() override { StartRoutine(Run()); }

    Routine Run();
    void ShowProgress(float fill) const;
};
