#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace pugi {
class xml_node;
}

/// Times in the stored profile: attributes that hold ticks, left out when absent. Reading a malformed one throws.
namespace Stored {

std::optional<DateTime> Date(pugi::xml_node element, const char* attribute);
std::optional<TimeSpan> Span(pugi::xml_node element, const char* attribute);
void Write(pugi::xml_node element, const char* attribute, std::optional<DateTime> date);
void Write(pugi::xml_node element, const char* attribute, std::optional<TimeSpan> span);

}  // namespace Stored
