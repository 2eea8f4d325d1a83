#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level_compiler/draft.h"
#include "level_compiler/source.h"

namespace LevelText {

/// Takes the steps below, in their order. Each throws a `Mistake` for what it cannot accept.
Draft ReadDraft(std::string_view text, KindLookup kinds);

/// The cells, their marks and their entries.
void ReadGrids(const Source& source, Draft& draft);
void ReadSettings(const std::vector<Line>& lines, Draft& draft);
/// Turns the script into the parameter "actions" of the extension "Dialogue".
void ReadTutorial(const std::vector<Line>& lines, Draft& draft);

/// Adds all that the text may leave unsaid: gems, generators, belt corners, the palette...
void Complete(Draft& draft);

/// Refuses a level that cannot work.
void Check(const Draft& draft);
/// Refuses what is fine for a test's board, but not for a level on the map.
void CheckForPlayers(const Draft& draft);

}  // namespace LevelText
