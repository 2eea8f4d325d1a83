#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/bindings/named_events.h"
#include "core/content/live_content.h"
#include "core/item_id.h"
#include "core/localized.h"
#include "core/singletons.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "rules/playing_mode.h"

class ContentAnimator;
class ContentSound;
class ISlotContent;
class Slot;

/// Something the player owns and spends during a level to change the board. Each kind is a template that names the
/// item it spends; the runner below takes one when the booster has done its work.
class IBooster : public ILiveContent, public ISounded, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;
    Names GetSoundNames() const override { return {}; }
    Names GetAnimationNames() const override { return {}; }

    virtual Routine Logic() = 0;
    virtual std::string FirstMessage() const = 0;
    virtual std::vector<std::string> RequriedLocalizationKeys() const;

    /// "booster/item/glove/1message" and so on.
    std::string FirstMessageLocalizedKey() const { return Key("1message"); }
    std::string TitleKey() const { return Key("title"); }
    std::string DescriptionKey() const { return Key("description"); }

    bool localized = true;
    /// Set by a logic that found nothing to act on: it ends at once and costs nothing.
    bool nothingToDo = false;
    Ref<ContentAnimator> animator;
    Ref<ContentSound> sound;
    ItemID itemID = ItemID::extramoves;
    Picture icon;
    std::string title;
    std::string description;

protected:
    std::string Key(std::string_view last) const;
    /// Plays what the template binds to that name, if anything.
    void PlaySound(std::string_view name) const;
};

/// Nothing to strike there: an empty cell, a wall that nothing breaks or a shell while it is closed. The hammer waits
/// on, and the overlay announces nothing.
bool RefusesBooster(const Ref<ISlotContent>& content);

/// Acts as soon as it runs, and is always spent.
class ISingleUseBooster : public IBooster {};

/// Waits for the player to tap a cell, and may be cancelled meanwhile; a cancelled one costs nothing.
class IMultipleUseBooster : public IBooster {
public:
    void Initialize() override;
    void OnKill() override;

    /// Too late once a target is accepted: its effect is on its way.
    void Cancel() {
        if (!accepted) canceled = true;
    }
    bool IsCanceled() const { return canceled; }

    bool canceled = false;
    bool accepted = false;
    Ref<Slot> slot;  ///< the tapped cell

protected:
    /// The active cells of a real colour, without a blocker when asked.
    static std::vector<Ref<Slot>> Targets(bool withoutBlockers);

    /// Lights the targets and hands taps to `OnClick` until one is accepted or the booster is cancelled; a zero
    /// `pollInterval` looks every frame and accepts any stored cell, any other only the targets. Input is back in
    /// Regular mode and the lights are off afterwards, also when the board goes away meanwhile.
    Routine PickTarget(bool withoutBlockers, float pollInterval);
    virtual void OnClick(Ref<Slot> cell) { slot = std::move(cell); }

private:
    void StopPicking();

    std::vector<Ref<Slot>> targets;
    bool picking = false;
};

/// Runs the booster that the player chose: shows the overlay, waits for the booster's work, takes one item from the
/// inventory unless it was cancelled, and hides the overlay again. One at a time.
class BoosterAssistant final : public SceneSingleton<BoosterAssistant>, public ILocalized {
public:
    Routine Run(Ref<IBooster> booster);
    /// Only a booster that waits for its tap can be cancelled.
    void Cancel() const;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    /// A booster being killed with the board: nothing is taken, and the overlay closes at once.
    void Abandon(const IBooster& booster);

    std::optional<PlayingMode> boosterMode;  ///< what the rule reports meanwhile, instead of Booster
    Ref<IBooster> currentLogic;

private:
    void OnDestroy() override;
};
