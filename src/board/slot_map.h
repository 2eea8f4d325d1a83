#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/grid/int2.h"
#include "engine/base/object.h"

class Slot;

/// Cells by position. Finding one takes constant time; walking the map gives them in the order in which they came.
class SlotMap {
public:
    using value_type = Ref<Slot>;

    /// Absent where there is no cell.
    const Ref<Slot>& Get(int2 position) const {
        const auto found = byPosition.find(Key(position));
        return found != byPosition.end() ? found->second : none;
    }
    bool contains(int2 position) const { return static_cast<bool>(Get(position)); }

    /// Takes the place of the cell that stood at its position.
    void Add(const Ref<Slot>& slot);
    void Remove(const Slot& slot);
    void clear();

    const std::vector<Ref<Slot>>& values() const { return ordered; }
    std::size_t size() const { return ordered.size(); }
    bool empty() const { return ordered.empty(); }
    auto begin() const { return ordered.begin(); }
    auto end() const { return ordered.end(); }

private:
    static std::int64_t Key(int2 position) { return position.y * (std::int64_t{1} << 32) + position.x; }

    static inline const Ref<Slot> none;
    std::vector<Ref<Slot>> ordered;
    std::unordered_map<std::int64_t, Ref<Slot>> byPosition;
};
