/*
 * Converts optional dates and spans to XML attributes and back; Date reads through Span, so both
 * kinds share one parser.
 */
#include "shell/profile/stored_times.h"

#include <pugixml.hpp>

#include "engine/data/parse.h"

std::optional<TimeSpan> Stored::Span(pugi::xml_node element, const char* attribute) {
    const pugi::xml_attribute ticks = element.attribute(attribute);
    // Tests that the attribute exists, not its value: a stored 0 is a real span.
    return ticks ? std::optional(TimeSpan{ParseInt64(ticks.value())}) : std::nullopt;
}

std::optional<DateTime> Stored::Date(pugi::xml_node element, const char* attribute) {
    const auto sinceYearOne = Span(element, attribute);
    return sinceYearOne ? std::optional(DateTime::FromTicks(sinceYearOne->ticks)) : std::nullopt;
}

void Stored::Write(pugi::xml_node element, const char* attribute, std::optional<DateTime> date) {
    // append_attribute adds without replacing, so the element must not hold this attribute yet.
    if (date) element.append_attribute(attribute) = date->Ticks();
}

void Stored::Write(pugi::xml_node element, const char* attribute, std::optional<TimeSpan> span) {
    if (span) element.append_attribute(attribute) = span->ticks;
}
