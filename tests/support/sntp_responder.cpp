/*
 * Binds two UDP sockets to one address and answers requests from a background thread until the
 * object is destroyed. The constructor opens both sockets before the thread starts, and the
 * destructor joins the thread before it closes them, so the loop runs only while its descriptors
 * are open. One socket receives; replies leave through it or, when the test asks, through the
 * second one, whose port differs.
 */
#include "support/sntp_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// The longest wait before the loop looks at `stopping` again, so destruction takes about this long
// at worst when no request is being handled.
constexpr int pollMilliseconds = 20;

int BoundSocket(const std::string& address, int& port) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    const bool isIpv6 = address.find(':') != std::string::npos;
    if (isIpv6) {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(storage);
        ipv6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, address.c_str(), &ipv6.sin6_addr);
        length = sizeof ipv6;
    } else {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(storage);
        ipv4.sin_family = AF_INET;
        inet_pton(AF_INET, address.c_str(), &ipv4.sin_addr);
        length = sizeof ipv4;
    }
    const int descriptor = socket(isIpv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&storage), length) != 0)
        throw std::runtime_error("The time server cannot listen on " + address);
    // The socket was bound to port 0, so the system picks the port and has to be asked which one
    // it was.
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &length);
    port = ntohs(isIpv6 ? reinterpret_cast<sockaddr_in6&>(storage).sin6_port
                        : reinterpret_cast<sockaddr_in&>(storage).sin_port);
    return descriptor;
}

void PutWord(std::string& packet, std::size_t at, std::uint32_t word) {
    // Most significant byte first, as the network format wants: 0x01020304 becomes 1, 2, 3, 4.
    for (int i = 0; i < 4; ++i) packet[at + i] = static_cast<char>(word >> (24 - 8 * i) & 0xff);
}

}  // namespace

SntpResponder::SntpResponder(std::function<std::string(const std::string&)> reply, const std::string& address)
    : reply(std::move(reply)), address(address) {
    int unused = 0;
    descriptor = BoundSocket(address, port);
    stranger = BoundSocket(address, unused);
    serving = std::thread(&SntpResponder::Serve, this);
}

SntpResponder::~SntpResponder() {
    stopping = true;
    serving.join();
    close(descriptor);
    close(stranger);
}

std::string SntpResponder::Server() const {
    const bool isIpv6 = address.find(':') != std::string::npos;
    return (isIpv6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

std::string SntpResponder::Reply(std::uint32_t seconds, std::uint32_t fraction) {
    std::string packet(48, '\0');
    packet[0] = 0x1C;  // version 3, server
    packet[1] = 2;     // stratum
    PutWord(packet, 40, seconds);
    PutWord(packet, 44, fraction);
    return packet;
}

void SntpResponder::Serve() {
    while (!stopping) {
        pollfd waiting{.fd = descriptor, .events = POLLIN};
        // Zero is a timeout and a negative result an error; both go back to test `stopping`.
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;

        std::string request(1500, '\0');
        sockaddr_storage sender{};
        socklen_t senderLength = sizeof sender;
        const ssize_t size = recvfrom(descriptor, request.data(), request.size(), 0,
                                      reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (size < 0) continue;
        request.resize(static_cast<std::size_t>(size));
        // Counted before the reply is made, so a request left unanswered counts too.
        ++requests;

        const std::string answer = reply(request);
        if (answer.empty()) continue;
        sendto(answersFromElsewhere ? stranger : descriptor, answer.data(), answer.size(), 0,
               reinterpret_cast<sockaddr*>(&sender), senderLength);
    }
}
