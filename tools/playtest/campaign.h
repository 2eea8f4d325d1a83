#pragma once

#include <iosfwd>

class GameDriver;

struct CampaignOptions {
    int last = 0;                ///< the level whose win ends the run; the catalogue's last unless given
    double hoursPerLevel = 4.0;  ///< how far the date moves on after each level, so that days and weekends pass
    int levelsPerSitting = 20;   ///< after winning so many, the player quits and comes back
};

/// Plays the whole game as a new player meets it: from the first start through every level, by way of the map, the
/// popups of the day and of the week, the pre-level chain and the win and lose popups. A popup that it does not know
/// the way on from is a failure, as is any logged error or stall. Prints a line for each level as it is won.
void RunCampaign(GameDriver& game, const CampaignOptions& options, std::ostream& out);
