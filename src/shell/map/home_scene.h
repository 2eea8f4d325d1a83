#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class Button;
class ClipPlayer;
class LocalizationText;

/// The title that a returning player sees before the map: the logo rises, then the play button.
class HomeScene final : public Component {
public:
    /// From the title's first appearance until it is gone.
    static inline PerRun<bool> Showing;

    void Fields(FieldList& fields) override;

    /// A player with no level won yet goes straight into level 1; anyone else onto the map.
    void BtnStartClicked();

    Ref<SceneObject> homeCamera;  ///< Only lives as long as the title.
    Ref<ClipPlayer> logo;
    Ref<Button> startBtn;
    Ref<LocalizationText> playText;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine RefreshText() const;
    Routine Appear() const;
    Routine DestroyLater();
};
