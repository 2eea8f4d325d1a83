#pragma once

#include "board/contents/slot_content.h"

/// The one chip of a cell: the only kind of content that falls and is matched. It moves by itself, always towards the
/// middle of its cell, and falls by being handed from cell to cell on the way.
class IChip : public ISlotContent {
public:
    /// This near to the middle of its cell, in world units, a chip is handed on or lands.
    static constexpr float offsetThreshold = 0.17f;
    static constexpr float maxImpuls = 6;
    static constexpr float minImpuls = 0.5f;

    void Initialize() override;

    /// Pushes the free chips around a blast; they spring back.
    static void Explode(Vec2 centre, float radius, float force);
    void AddImpuls(Vec2 push) { impuls += push; }

    /// Leaves its cell. Unless it is given another within the frame, it is killed.
    void ParentRemove();

    float velocity = 0;
    bool falling = false;  ///< On its way, for whatever reason.
    Vec2 impuls{0};
    bool toLand = true;  ///< `OnLand` is due when it next comes to rest.
    /// Something else moves it for a while, as a river's boat or a belt does: until then it makes no move of its own,
    /// so that the two do not pull it back and forth.
    bool carried = false;

protected:
    /// Plays the clip and the sound "Land", where the template has them.
    virtual void OnLand();

private:
    Routine ChipPhysics();
    Routine Move();
    Routine Land();
    bool IsMoving() const;
    bool Travel();
    void Spring();
};

/// Holds a chip's own motion while it lives: for a routine that moves the chip itself, and may be stopped on the way.
class MotionHold {
public:
    explicit MotionHold(Ref<IChip> carried) : chip(std::move(carried)) {
        if (chip) chip->carried = true;
    }
    ~MotionHold() {
        if (chip) chip->carried = false;
    }
    MotionHold(const MotionHold&) = delete;
    MotionHold& operator=(const MotionHold&) = delete;

private:
    Ref<IChip> chip;
};
