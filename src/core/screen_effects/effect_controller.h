#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// An effect over the whole screen. Unlike those of the board, it is made once and shown again and again.
class BaseEffect : public Component {
public:
    /// When the effect runs `action`, which may be empty, is up to it.
    virtual void Show(std::function<void()> action) = 0;
    virtual Routine TransitionIn() { return {}; }
    virtual Routine TransitionOut() { return {}; }
};

/// Holds the screen effects and finds them by the names of their objects.
class EffectController final : public Component {
public:
    static inline Ref<EffectController> Instance;

    void Fields(FieldList& fields) override;

    Ref<BaseEffect> GetObject(std::string_view name) const;
    /// Activates the effect first. An unknown name does nothing.
    void Show(std::string_view name, std::function<void()> action = {}) const;

    std::vector<Ref<BaseEffect>> effects;

protected:
    void OnCreate() override { Instance = this; }
};
