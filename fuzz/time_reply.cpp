// A time server's answer, as it comes off the network.

#include <stdexcept>

#include "engine.h"
#include "services/time/sntp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)Sntp::ReadReply(std::string(AsText(data, size))).ToString();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
