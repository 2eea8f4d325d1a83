#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/per_run.h"
#include "engine/routines/routine.h"

namespace pugi {
class xml_node;
}

/// Flags. A Move reaction runs once for each move spent, a Match reaction after each action of the player.
enum class ReactionType { Move = 1, Match = 2 };

constexpr ReactionType operator|(ReactionType a, ReactionType b) {
    return static_cast<ReactionType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the two share a flag.
constexpr bool operator&(ReactionType a, ReactionType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// What a reaction yields to the level's loop. The last one counts, and none means `Complete`.
enum class ReactionResult { Gravity = 0, GravityAndRepeate = 1, Complete = 2 };

/// A way in which the board changes by itself after a move. Each session has its own instance of every kind.
class Reaction : public Object {
public:
    /// Makes a fresh instance of one kind.
    using Kind = Pin<Reaction> (*)();

    /// Start-up names every kind of reaction, in the order in which those of equal priority run.
    static void ListKinds(std::vector<Kind> all) { kinds = std::move(all); }
    /// New instances of the kinds that suit the current level, by ascending priority.
    static std::vector<Pin<Reaction>> GetReactions();

    virtual int GetPriority() const = 0;
    virtual Routine React() = 0;
    virtual ReactionType GetReactionType() const = 0;
    virtual bool IsSuitable() const { return true; }

private:
    static inline PerRun<std::vector<Kind>> kinds;
};

/// A Move reaction that is added to a session during play, and saved with it.
class IReactionProvider : public Object {
public:
    /// A blank provider of the class of that name; null when there is none.
    static Pin<IReactionProvider> Create(std::string_view className);
    std::string ClassName() const;

    /// Makes the routine of one run.
    virtual std::function<Routine()> GetReactorLogic() = 0;
    virtual void Serialize(pugi::xml_node element) const = 0;
    virtual void Deserizalie(pugi::xml_node element) = 0;
};
