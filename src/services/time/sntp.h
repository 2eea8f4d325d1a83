#pragma once

#include <string>

#include "engine/base/date_time.h"

/// The packets of the Simple Network Time Protocol (RFC 4330).
namespace Sntp {

inline constexpr int port = 123;

std::string Request();

/// The UTC time at which the server sent it. Throws for a packet that is short, is no answer, or refuses one.
DateTime ReadReply(const std::string& packet);

}  // namespace Sntp
