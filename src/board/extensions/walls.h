#pragma once

#include <map>

#include "board/contents/capabilities.h"
#include "board/level/level_extension.h"
#include "core/grid/side.h"

class Slot;

/// A modifier that fences some sides of its cell, such as a barrier. `BarrierExtension` cuts the cell's links there.
struct IBarrier : Capability {
    virtual bool HasWall(Side side) const = 0;
};

/// Walls between neighbouring cells, from the flags of each cell: "v" for a wall on its left edge and "h" for one on
/// its bottom edge. No chip is swapped or falls across a wall, but a line of gems still matches across it.
class Wall final : public ILevelExtension {
public:
    static inline const std::string vertKey = "v";
    static inline const std::string horizKey = "h";

    /// Where the flag of a wall is kept: on the right or upper cell of the pair.
    struct Coord {
        bool exist = false;
        int2 coord;
        bool vert = false;  ///< between a cell and its left neighbour
    };
    using Cells = std::map<std::pair<int, int>, const SlotSettings*>;

    static Coord GetCoord(int2 coord, Side side, const Cells& slots);
    static bool IsWall(int2 coord, Side side, const Cells& slots, const LevelExtensionInfo& info);

    void Setup(LevelExtensionInfo& info) override;
};

/// Cuts the links across the fenced sides of barriers, from either cell of the pair.
class BarrierExtension final : public ILevelExtension {
public:
    static void IsContainBarrier(int2 coord, Slot& slot, Side side);
    static void IsContainBarrierWithNear(int2 coord, Slot& slot, Side side);

    void Setup(LevelExtensionInfo& info) override;
};

/// Gives each cell its own falling sides from its flags "Right", "Top", "Left" and "Bottom". A cell without flags
/// keeps its chips where they are.
class AntiGravitation final : public ILevelExtension {
public:
    void Setup(LevelExtensionInfo& info) override;
};
