#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

struct PlayOptions;

/// A flow that grants something: the way to its claim, the tap that claims, and how long its grant takes to show.
struct GrantFlow {
    std::string_view name;
    std::vector<std::string_view> reach;  ///< script lines, in blocks, from a fresh profile to the moment of the claim
    std::string_view claim;               ///< the script lines of the claim itself, usually one tap
    float seconds;                        ///< from the first frame of the claim to the end of the grant's animation
    /// From this moment of the claim on, the grant is the player's even if the game goes: an advert has been watched
    /// to its end, say; 0 when it is owed already as the claim begins, as the gifts of a win are. Never when negative.
    float owedFrom = -1;
    /// From the moment a control of this name can be tapped (an advert's "Collect", shown once it has been watched
    /// to its end), the grant is owed, as from `owedFrom`.
    std::string_view owedOnce;
    /// A fault of this flow that is known and not mended yet, in a few words; its failures are reported as expected.
    std::string_view knownFault;
    /// A level text of the flow's own, which its lines name "@level".
    std::string_view levelText;
    /// The flow goes by way of the developers' console, as a debug build shows it.
    bool console = false;
    /// Script lines that, from a start on a profile where the claim was not paid, come to the claim again, as a
    /// player who was not paid would look for it; when they fail, the claim is gone.
    std::string_view offeredAgain;
    /// What it grants lives in the level alone (moves, say): nothing stored may change, whenever the player leaves.
    bool keptInLevel = false;
};

/// Every flow of the game that grants something.
const std::vector<GrantFlow>& GrantFlows();

struct InterruptOptions {
    int moments = 20;               ///< between the claim and the end of its animation, both included
    int jobs = 4;                   ///< worker processes
    std::vector<std::string> only;  ///< the names of the flows to walk; all when empty
    bool list = false;              ///< names the flows and walks none
};

/// For each flow, leaves the game at many moments after the claim, in each way a player can (closing the window, a
/// kill, a restart, Pause then Map, a level started from the map), starts it again on that profile and compares what
/// it stored with the same flow run undisturbed and with the flow left before the claim. Throws when any differs.
void RunInterrupt(const PlayOptions& options, const InterruptOptions& own, std::ostream& out);
