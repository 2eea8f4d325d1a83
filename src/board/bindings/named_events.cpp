/*
 * Appends, sorts, then drops repeats; sorting comes first because unique compares only neighbours.
 */
#include "board/bindings/named_events.h"

#include <algorithm>

void MergeNames(Names& sorted, const Names& more) {
    sorted.insert(sorted.end(), more.begin(), more.end());
    std::ranges::sort(sorted);
    sorted.erase(std::ranges::unique(sorted).begin(), sorted.end());
}
