#pragma once

#include <vector>

#include "board/contents/capabilities.h"
#include "board/item_color.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "level_screen/boosters/booster.h"

class ISlotContent;
class LevelRule;
class NodeEffect;
class RocketEffect;

/// One more move of a batch of at most five, with its clip of `clips` (they rise as the batch goes on); `pending`
/// counts the moves not yet added.
void AddExtraMove(const std::vector<AudioClip>& clips, int pending);

/// Five more moves, each flying to the moves counter.
class ExtraMovesBooster final : public ISingleUseBooster {
public:
    void Fields(FieldList& fields) override;
    Routine Logic() override;
    std::string FirstMessage() const override;
    Names GetSoundNames() const override { return {"Move"}; }

    std::vector<AudioClip> audioClips;  ///< one for each move of a batch of five
    int movesCount = 5;
    Ref<NodeEffect> effect;  ///< one move's flight; may be absent

private:
    void MoveStep();

    int pending = 0;
};

/// Repaints a path of neighbouring cells in one of the level's colours.
class PaintBooster final : public ISingleUseBooster, public ILevelRuleExclusive {
public:
    void Fields(FieldList& fields) override;
    Routine Logic() override;
    std::string FirstMessage() const override;
    bool IsCompatibleWith(const Ref<LevelRule>& rule) const override;

    /// The cells to repaint: a path of neighbours while it can grow, then any other candidate.
    static std::vector<Ref<Slot>> ChooseCells(int count);

    int chipsCount = 12;
    Ref<RocketEffect> rocektEffect;  ///< carries the paint; may be absent

private:
    int paintsLeft = 0;
};

/// Drops pearls now, and a few more every fifth move from then on.
class PearlBooster final : public ISingleUseBooster, public ILevelRuleExclusive {
public:
    Routine Logic() override;
    std::string FirstMessage() const override;
    bool IsCompatibleWith(const Ref<LevelRule>& rule) const override;
};

/// Turns into one of its boosters, drawn at random among those that suit the level.
class SurpriseBooster final : public ISingleUseBooster {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;
    Routine Logic() override;
    std::string FirstMessage() const override;

    std::vector<Ref<ISingleUseBooster>> boostersInside;
    Ref<IBooster> logic;
};

/// Strikes the tapped cell once, as the hammer comes down.
class GloveBooster final : public IMultipleUseBooster {
public:
    void Fields(FieldList& fields) override;
    Routine Logic() override;
    std::string FirstMessage() const override;
    /// The strike; despite the name of the signal, the hammer has landed.
    void OnCanceled();

    bool immediatelyCancel = false;

protected:
    void OnClick(Ref<Slot> cell) override;
};

/// A line bomb of the tapped chip's colour takes its place and goes off at once.
class CrossBombBooster final : public IMultipleUseBooster {
public:
    void Fields(FieldList& fields) override;
    Routine Logic() override;
    std::string FirstMessage() const override;

    Routine EmitBomb(Ref<Slot> cell, Ref<ISlotContent> bombTemplate, ItemColor colour);

    AudioClip clickAudio;  ///< on every tap, on a target or not

protected:
    void OnClick(Ref<Slot> cell) override;
};

/// Picks a cell, from which the level screen's firework spreads over the board ring by ring.
class FireworkBooster final : public IMultipleUseBooster {
public:
    static inline PerRun<Event<Ref<Slot>>> onClicked;

    void Initialize() override;
    Routine Logic() override;
    std::string FirstMessage() const override;
};

/// After a tap, deals the chips anew and lets them fall into their places.
class TornadoBooster final : public IMultipleUseBooster, public ILocalized {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Routine Logic() override;
    std::string FirstMessage() const override;
    std::vector<std::string> RequriedLocalizationKeys() const override;
    std::string MixingLocalizedKey() const { return Key("mixing"); }

    Ref<SceneObject> spin;  ///< the whirl over the board while it deals; a template, may be absent

private:
    Routine BlowOver(Ref<SceneObject> whirl);
};
