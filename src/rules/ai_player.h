#pragma once

#include <memory>

#include "engine/routines/routine.h"

class SessionInfo;

/// Plays a level by itself, so that its designer can watch.
class AIPlayer {
public:
    virtual ~AIPlayer() = default;

    /// Null when no kind of player knows the session's rule.
    static std::unique_ptr<AIPlayer> Create(const SessionInfo& session);

    virtual bool IsSuitableFor(const SessionInfo& session) const = 0;
    /// Plays for as long as the rule lives, so start it on the rule. The player may be dropped meanwhile.
    virtual Routine Work(const SessionInfo& session) const = 0;
};

/// Makes a move a second: the one that matches most and does most for the open goals.
class MatchThreeSwapAIPlayer final : public AIPlayer {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Routine Work(const SessionInfo& session) const override;
};
