/*
 * Builds the request packet of SNTP and turns a server's reply into a date-time, leaving the
 * sending to the caller.
 */
#include "services/time/sntp.h"

#include <stdexcept>

namespace Sntp {
namespace {

constexpr std::size_t packetSize = 48;
// In bits 00 011 011: no leap warning, version 3, client mode.
constexpr char version3Client = 0x1B;
constexpr int modeMask = 7;
constexpr int serverMode = 4;
constexpr std::size_t stratumAt = 1;
constexpr std::size_t transmitTimeAt = 40;

/// The seconds since 1900 wrap in 2036. Counts that would lie before 1968 belong to the era after that.
constexpr std::uint64_t secondsPerEra = 1ULL << 32;

std::uint64_t BigEndianWord(const std::string& packet, std::size_t at) {
    std::uint64_t word = 0;
    // `unsigned char` keeps bytes from 128 up from turning negative and spoiling the higher bits.
    for (const unsigned char byte : packet.substr(at, 4)) word = word << 8 | byte;
    return word;
}

}  // namespace

std::string Request() {
    std::string packet(packetSize, '\0');
    packet[0] = version3Client;
    return packet;
}

DateTime ReadReply(const std::string& packet) {
    if (packet.size() < packetSize) throw std::runtime_error("The reply is too short");
    if ((packet[0] & modeMask) != serverMode) throw std::runtime_error("The reply is not a server's");
    if (packet[stratumAt] == 0) throw std::runtime_error("The server refuses to tell the time");

    std::uint64_t seconds = BigEndianWord(packet, transmitTimeAt);
    const std::uint64_t fraction = BigEndianWord(packet, transmitTimeAt + 4);
    if (seconds == 0 && fraction == 0) throw std::runtime_error("The reply holds no time");
    // A count of 100 becomes 4,294,967,396, shortly after the wrap.
    if (seconds < secondsPerEra / 2) seconds += secondsPerEra;

    // The fraction counts parts of 2^32 in a second: 0x80000000 gives 500 milliseconds. The
    // product needs the 64 bits.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return DateTime(1900, 1, 1) + TimeSpan::FromMilliseconds(static_cast<std::int64_t>(milliseconds));
}

}  // namespace Sntp
