#pragma once

#include <functional>

class ISlotContent;

/// How a content is hit by a chip that is destroyed beside it. Every matchable gem and every colour bomb counts, one
/// hit for each, unless a bomb's blast destroyed it. Diagonals never count, and a big object measures from each of its
/// cells. A content names only where it differs:
///
///     ReactToNeighbours({.adjacentOnly = true, .when = [this](const ISlotContent&) { return layer == 1; }});
struct NeighbourRule {
    bool adjacentOnly = false;    ///< A chip in the content's own cell does not count.
    bool colorBombs = true;       ///< Off: only gems count.
    bool ownColorOnly = false;    ///< Only gems that match the content's colour count.
    bool needsContext = true;     ///< Off: a chip that was removed without a hit context counts too.
    bool passesContext = true;    ///< Off: the content's cell is hit without a context.
    bool oncePerContext = false;  ///< A whole match or blast is one hit; see `ISlotContent::oncePerContext`.
    bool anyChip = false;         ///< Every chip counts, whatever its colour and whether it can match.

    /// The content's own condition. It is asked last, so a yes is always followed by the hit.
    std::function<bool(const ISlotContent& chip)> when;

    bool Accepts(const ISlotContent& listener, const ISlotContent& destroyed) const;
    /// The distance test alone.
    bool Reaches(const ISlotContent& listener, const ISlotContent& destroyed) const;
};
