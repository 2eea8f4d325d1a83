/*
 * Keeps one entry in the shared `gravityLockers` list per lock, and the board is held while any
 * entry remains.
 */
#include "board/contents/board_lock.h"

#include <algorithm>

#include "board/contents/slot_content.h"

BoardLock::BoardLock(ILiveContent& holder) : holder(holder) {
    ISlotContent::gravityLockers.push_back(this->holder);
}

BoardLock::~BoardLock() {
    auto& lockers = ISlotContent::gravityLockers;
    // Erases a single entry, so a holder's other locks stay; after ReleaseAll there may be none to
    // find.
    if (const auto own = std::ranges::find(lockers, holder); own != lockers.end()) lockers.erase(own);
}

bool BoardLock::IsHeld() {
    return !ISlotContent::gravityLockers.empty();
}

void BoardLock::ReleaseAll(const ILiveContent& holder) {
    std::erase(ISlotContent::gravityLockers, &holder);
}
