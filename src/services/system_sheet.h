#pragma once

#include "engine/scene/component.h"

/// A screen that the device, not the game, lays over everything: an advert or the purchase sheet. For as long as it
/// shows the game is paused and its time stands still. The button "Close" and the back key dismiss it.
class SystemSheet final : public Component {
public:
    /// Waits until no other sheet shows; they come one at a time.
    static Wait Turn();
    static bool IsShowing() { return static_cast<bool>(current); }

    /// From a template that has this component.
    static Ref<SystemSheet> Open(const std::string& templateName);

    /// The game has been resumed when this returns.
    void Close();

    /// Writes into the label of that name.
    void SetText(std::string_view labelName, std::string text) const;

    /// Set by the player. Whoever opened the sheet then closes it.
    bool isDismissed = false;

protected:
    void OnCreate() override;

private:
    void Dismiss() { isDismissed = true; }

    static inline Ref<SystemSheet> current;
};
