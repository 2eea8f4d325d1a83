#pragma once

#include <vector>

#include "core/item_id.h"
#include "core/singletons.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class Button;
class ClipPlayer;
class IBooster;
class Particles;
class Slot;

/// The darkened layer over the level while a booster runs, with its cancel button. It plays its clips on real time,
/// so it opens and closes even while the game stands still.
class BoosterUI : public Component {
public:
    static inline Ref<BoosterUI> main;

    void Fields(FieldList& fields) override;

    virtual Routine Show();
    virtual Routine Hide();
    /// Shut at once, for a booster that went with its board.
    virtual void Close();
    void Cancel();
    Routine Play(std::string name);

    Ref<Button> cancel;
    Ref<ClipPlayer> anim;

protected:
    void OnConstruct() override;
    void OnCreate() override;
    void OnDestroy() override;
};

/// The overlay of the level screen: it explains the chosen booster, lifts the board above its darkening, and reports
/// the cell that a booster was spent on.
class BoosterInfoPopup final : public BoosterUI {
public:
    static inline PerRun<Event<>> OnShowPopup;
    static inline PerRun<Event<>> OnHidePopup;
    static inline PerRun<Event<ItemID>> OnConsumeItem;
    static inline PerRun<bool> Showing;

    void Fields(FieldList& fields) override;

    Routine Show() override;
    Routine Hide() override;
    void Close() override;
    static void SetSceneFolderSorting(bool visible);
    void OnSlotClicked(Ref<Slot> cell);

    Ref<SceneObject> infoHammer;
    Ref<SceneObject> infoBomb;
    Ref<SceneObject> infoCrossbomb;
    /// What each other booster says of itself; where it is absent, they show the cross bomb's.
    Ref<SceneObject> infoOther;
    Ref<SceneObject> hammerEffect;  ///< template of the swinging hammer

private:
    void OnEnable() override;
    void OnDisable() override;
    ItemID ChosenItem() const;
    Ref<IBooster> ChosenBooster() const;
    /// The chosen booster's picture, name and what it does.
    static void Describe(SceneObject& panel, const IBooster& booster);
};

/// The hammer that swings down on the tapped cell; it gives the signal of the strike as it lands.
class HammerEffect final : public SceneSingleton<HammerEffect> {
public:
    void Fields(FieldList& fields) override;
    void Show(Ref<Slot> target);

    Ref<SceneObject> anim;
    Ref<Particles> impact;
    bool isPlaying = false;

private:
    Routine Swing(Ref<Slot> target);
};

/// A burst over one cell that lingers for three seconds and then goes by itself; the level screen keeps it beside the
/// hammer for whatever wants a blast of its own.
class BombEffect final : public SceneSingleton<BombEffect> {
public:
    void Fields(FieldList& fields) override;
    void Show(Ref<Slot> target);

    Ref<Particles> burst;
    bool isPlaying = false;

private:
    Routine Linger();
};

/// Rings of explosions that spread from one cell over the whole board. Each firework gets one of its own.
class BoosterEffect_Rainbow final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Play();

    Routine HitTargets(Ref<Slot> first, Ref<Slot> second);
    static Routine HitTarget(Ref<Slot> cell);

    Ref<Slot> slot;
    Ref<Particles> explodePS;
    Ref<ClipPlayer> rings;  ///< the widening glow, on the board's time
    bool destroyOnComplete = true;

private:
    Routine Logic();
};

/// The big "+5" over the level while extra moves are coming, and the moves themselves when no booster brings them.
class ExtraMovesEffect final : public Component {
public:
    static inline Ref<ExtraMovesEffect> main;

    void Fields(FieldList& fields) override;
    void Show();
    void ShowWithExtraMoveEffect(int movesCount);
    /// Moves that no booster pays for, from an advert or coins: they fly in with the big picture. Whoever waits for
    /// them waits until `MovesComing` is false.
    static void Bring(int movesCount);
    /// Until the last move of the batch has landed.
    bool MovesComing() const { return pending > 0; }
    /// Where the moves set off: the anchor at the bottom of the level page.
    Ref<SceneObject> BottomDeep();

    std::vector<AudioClip> audioClips;  ///< one for each move of a batch of five
    Ref<ClipPlayer> anim;
    Ref<SceneObject> bottomDeep;
    Ref<SceneObject> moveCounter;
    Ref<Component> extraMoveEffect;  ///< a flight template
    bool isPlaying = false;

private:
    void OnConstruct() override { main = this; }
    void OnDestroy() override;
    Routine Animation();
    Routine Moves(int movesCount);
    void MoveStep();

    int pending = 0;
};
