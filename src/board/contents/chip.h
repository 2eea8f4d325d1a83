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
