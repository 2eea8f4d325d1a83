#pragma once

#include <string>

#include "engine/ui/button.h"

class Label;

/// One line that the player types. It has the keyboard from its activation, or from a press on it, until Enter.
class TextField final : public Control {
public:
    void Fields(FieldList& fields) override;

    /// Always well-formed UTF-8 without control characters, whatever was typed or set.
    const std::string& Text() const { return text; }
    void SetText(std::string_view wanted);

    /// In characters, not bytes.
    int Length() const;

    bool IsFocused() const;
    void Focus();

    void OnPointerDown(const PointerEvent&) override { Focus(); }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< Shown while there is no text.
    Ref<SceneObject> caret;        ///< A child of the label.
    int characterLimit = 0;        ///< Zero for none.

protected:
    void OnEnable() override { Focus(); }

private:
    void OnUpdate() override;
    void OnAnimate() override;

    std::string text;
    float blinkTime = 0;
};
