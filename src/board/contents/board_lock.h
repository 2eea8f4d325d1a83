#pragma once

#include "core/content/live_content.h"

/// Holds the board for as long as it lives: no chip falls, no generator spawns and no match is made. Kept in a
/// routine's frame, it lets go however that routine ends.
class [[nodiscard]] BoardLock {
public:
    explicit BoardLock(ILiveContent& holder);
    BoardLock(const BoardLock&) = delete;
    BoardLock& operator=(const BoardLock&) = delete;
    ~BoardLock();

    static bool IsHeld();
    /// Lets go of all its locks at once. For a holder that is killed, whose routines last until the end of the frame.
    static void ReleaseAll(const ILiveContent& holder);

private:
    Ref<ILiveContent> holder;
};
