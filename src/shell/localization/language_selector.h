#pragma once

#include "engine/scene/component.h"

class Button;

/// Two buttons that go round the languages on offer.
class LanguageSelector final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The next language for a positive direction, and otherwise the one before.
    void Select(int direction);

private:
    void OnCreate() override;

    Ref<Button> next;
    Ref<Button> previous;
};
