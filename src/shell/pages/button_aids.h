#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Lets the back key click the button on its object, unless that is locked. All that are active answer one press.
class AndroidBackButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Answers only while a tap could reach the button, so that of several stacked screens the top one goes.
    bool unlessCovered = false;

private:
    void OnUpdate() override;
    bool IsCovered() const;
};

/// Passes each press on to the lowest other element under the pointer.
class TouchMask final : public Component, public IPressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnConstruct() override;

    bool isPassing = false;
};
