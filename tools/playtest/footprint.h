#pragma once

/// What the running game holds: memory that it keeps resident and the engine's objects that exist. Neither should climb
/// over levels played one after another, or while a level sits idle.
struct Footprint {
    double residentMb = 0;
    long objects = 0;
    long lifelines = 0;  ///< objects' handles' shared records, which outlive the objects while handles remain
};

Footprint MeasureFootprint();
