#pragma once

#include <string>

#include "engine/scene/component.h"

class CPanel;
class Image;

/// What every popup's logic derives from. It sits beside a `CPanel`; a button named "Close" below it closes it.
class BasePopup : public Component {
public:
    /// Starts at each activation.
    virtual Routine Show();

    /// A step back in the pages. A popup that is shown by name overrides this, usually with `HidePanel`.
    virtual Routine Hide();

    /// Starts `Hide`.
    virtual void BtnCloseClicked();

protected:
    /// A derived class that overrides this calls it too.
    void OnConstruct() override;

    /// Plays the opening sound and starts `Show`.
    void OnEnable() override;

    CPanel& Panel() const;
    void HidePanel() const;

    /// Takes a blurred and half grey picture of the screen into `background`, with the child "Layout" kept out of it,
    /// then plays the panel's clip `show` when there is one.
    Routine ShowOverBlur(Ref<Image> background, std::string show);
};

/// A popup over a blurred and half grey picture of the screen. Its child "Layout" is kept out of that picture.
class BaseBlurBackgroundPopup : public BasePopup {
public:
    void Fields(FieldList& fields) override;
    Routine Show() override;

    Ref<Image> blurBackground;
    std::string show;  ///< The panel's clip to play once the picture is taken.
};

/// Announces a key, and notes when it last did.
class KeyAppearPopup final : public BaseBlurBackgroundPopup {
public:
    Routine Show() override;
    void BtnOkClicked() {}
};
