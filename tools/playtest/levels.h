#pragma once

#include <iosfwd>
#include <string>

struct PlayOptions;

struct LevelsOptions {
    std::string levels;  ///< "7" or "1-20"; empty for the whole catalogue
    std::string file;    ///< a level text or XML, in place of the catalogue
    int seeds = 10;      ///< plays of each level, with the seeds from the common one upward
    int jobs = 1;
    bool json = false;
    bool markdown = false;  ///< the table and the campaign's rates, for a document
    /// Each worker plays its share in one run of the game, which shows what one level leaves behind for the next.
    bool oneRun = false;
};

/// Lets the bot play levels and prints how it fared. Throws a `PlayFailure` afterwards if any play stalled or failed.
void RunLevels(const PlayOptions& common, const LevelsOptions& options, std::ostream& out);
