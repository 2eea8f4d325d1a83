/*
 * Takes the engine's live counts, and turns the resident pages in /proc/self/statm into MiB;
 * residentMb stays 0 where that cannot be read.
 */
#include "playtest/footprint.h"

#include <unistd.h>

#include <fstream>

#include "engine/base/object.h"

Footprint MeasureFootprint() {
    Footprint footprint{.objects = Object::LiveObjects(), .lifelines = Object::LiveLifelines()};
    long pages = 0;
    long resident = 0;
    if (std::ifstream("/proc/self/statm") >> pages >> resident)
        footprint.residentMb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    return footprint;
}
