#pragma once

#include <string>

#include "board/contents/chip.h"
#include "core/utils/pair.h"

/// What happens when two special chips are swapped onto each other. It holds the board while it plays out, and then
/// kills itself. Emit it, place it, `Prepare` it, `Activate` it.
class IChipMix : public ILiveContent {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;

    /// The chips are hidden straight afterwards: copy what is needed, or pin them.
    virtual void Prepare(IChip& first, IChip& second) = 0;
    void Activate();

    /// Seconds for which the hits may wait.
    virtual float DelayHitTime() const { return 0; }

    Ref<ContentAnimator> animator;
    Ref<ContentSound> sound;
    Ref<IEffect> mixEffect;  ///< A template; may be absent.

protected:
    /// The three stages, in order.
    virtual Routine Combining() { return {}; }
    virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}
    virtual Routine Destroying() = 0;

private:
    Routine Process();
};

/// Leaves the whole mix to the chip with the higher priority; on a tie, to the second.
class IMixableChipMix : public IChipMix {
public:
    void Prepare(IChip& first, IChip& second) override;
    float DelayHitTime() const override { return 10; }

protected:
    Routine Destroying() override { return std::move(logic); }

private:
    Routine logic;
};

/// A row of a rule's table of mixes: three templates. The order of the two bombs never matters.
struct BombMix {
    struct Comparer {
        bool operator()(const BombMix& a, const BombMix& b) const { return a.pair() == b.pair(); }
        /// The same for both orders of the two bombs.
        std::size_t operator()(const BombMix& row) const;
    };

    void Fields(FieldList& fields);

    Pair<std::string> pair() const;
    Pair<Ref<IChip>> refPair() const { return {firstBomb, secondBomb}; }

    Ref<IChip> firstBomb;
    Ref<IChip> secondBomb;
    Ref<IChipMix> mix;
};
