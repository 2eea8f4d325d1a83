/*
 * Sends one UDP request and waits for one answer, or fetches a web file into memory with libcurl;
 * both block the calling thread. An exchange splits the server's name into host and port, resolves
 * it, connects a socket to the first address that works, and closes that socket on return or
 * throw. A download gathers its body in a bounded buffer that libcurl fills through a callback.
 * Failures leave as exceptions, so work handed to a worker thread has to catch them itself.
 */
#include "platform/network/socket_network.h"

#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/network/network.h"

namespace {

// A longer datagram is cut to this size by `recv`, and its tail is lost.
constexpr std::size_t maxDatagram = 1500;
constexpr long maxRedirects = 5;
constexpr const char* webProtocols = "http,https";

struct HostAndPort {
    std::string host;
    std::string port;
};

/// An IPv6 address has colons of its own, so it takes a port only as "[::1]:123".
HostAndPort SplitServer(const std::string& server, int defaultPort) {
    HostAndPort parts{server, std::to_string(defaultPort)};
    const std::size_t colon = server.rfind(':');
    // "host:99" splits at its only colon and "[::1]:99" at the one after the bracket, while "::1"
    // stays whole with the default port. A last colon at index 0 is also the first, so `colon - 1`
    // never wraps.
    if (colon != std::string::npos && (colon == server.find(':') || server[colon - 1] == ']'))
        parts = {server.substr(0, colon), server.substr(colon + 1)};
    // The brackets are notation that `getaddrinfo` does not accept, so they go whether or not a
    // port followed.
    if (parts.host.starts_with('[') && parts.host.ends_with(']'))
        parts.host = parts.host.substr(1, parts.host.size() - 2);
    return parts;
}

using Addresses = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

Addresses Resolve(const HostAndPort& server) {
    // The family stays unspecified, so IPv4 and IPv6 addresses both come back. The port has to be
    // a number; a service name fails.
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(server.host.c_str(), server.port.c_str(), &wanted, &found))
        throw std::runtime_error(gai_strerror(error));
    return {found, freeaddrinfo};
}

/// Being connected, it hears nobody but its peer.
class UdpSocket {
public:
    /// Takes the first address whose family this machine can reach.
    explicit UdpSocket(const Addresses& addresses) {
        int error = 0;
        for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
            descriptor = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            // Connecting a UDP socket sends nothing. It fixes the peer and looks for a route, so
            // an unreachable family fails here at once.
            if (descriptor >= 0 && connect(descriptor, address->ai_addr, address->ai_addrlen) == 0) return;
            // Read before `close`, which may overwrite `errno`.
            error = errno;
            // The destructor does not run when the constructor throws, so a failed descriptor is
            // closed here.
            if (descriptor >= 0) close(descriptor);
        }
        throw std::system_error(error, std::generic_category());
    }
    // A copy would close the same descriptor twice.
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() { close(descriptor); }

    void Send(const std::string& bytes) const { Checked(send(descriptor, bytes.data(), bytes.size(), 0)); }

    std::string Receive(int timeoutMilliseconds) const {
        pollfd waiting{.fd = descriptor, .events = POLLIN};
        if (Checked(poll(&waiting, 1, timeoutMilliseconds)) == 0) throw std::runtime_error("No answer in time");
        std::string bytes(maxDatagram, '\0');
        // A datagram that woke `poll` can still be discarded, for a bad checksum for example.
        // Without `MSG_DONTWAIT` the call could then block beyond the timeout.
        bytes.resize(Checked(recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT)));
        return bytes;
    }

private:
    static std::size_t Checked(ssize_t result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return static_cast<std::size_t>(result);
    }

    int descriptor = -1;
};

struct BoundedBody {
    std::size_t maxBytes;
    std::string bytes;

    /// Taking less than was offered ends the transfer.
    static std::size_t Take(char* piece, std::size_t /*itemSize*/, std::size_t size, void* self) {
        // libcurl's item size is always 1, so `size` is already a count of bytes.
        auto& body = *static_cast<BoundedBody*>(self);
        // Exactly `maxBytes` is still accepted: with a limit of 100 and 90 held, a piece of 10
        // fits and one of 11 is refused.
        if (body.bytes.size() + size > body.maxBytes) return 0;
        body.bytes.append(piece, size);
        return size;
    }
};

class SocketNetwork final : public Network {
public:
    std::string Exchange(const std::string& server, int defaultPort, const std::string& request,
                         int timeoutMilliseconds) override {
        // The timeout covers only the wait for the answer, not this name lookup. The request is
        // sent once, so a lost datagram ends in a timeout.
        const UdpSocket socket(Resolve(SplitServer(server, defaultPort)));
        socket.Send(request);
        return socket.Receive(timeoutMilliseconds);
    }

    std::string Download(const std::string& url, std::size_t maxBytes, int timeoutMilliseconds) override {
        // Never cleaned up: a worker may still be at it when the game ends.
        static std::once_flag started;
        std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);

        const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
        if (!transfer) throw std::runtime_error("A download cannot be started");

        BoundedBody body{maxBytes};
        CURL* curl = transfer.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, webProtocols);
        // Redirects are held to the same protocols, so one cannot lead to a file: URL.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMilliseconds));
        // Keeps libcurl from using signals for its timeouts, which would disturb other threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Turns an HTTP status of 400 or above into an error; otherwise the server's error page
        // would be returned as the file.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &BoundedBody::Take);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);

        const CURLcode result = curl_easy_perform(curl);
        // This is how a refusal by `BoundedBody::Take` comes back.
        if (result == CURLE_WRITE_ERROR) throw std::runtime_error("The file is too large");
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
        return std::move(body.bytes);
    }

    // Nobody joins the thread, so `work` must own or share whatever it uses.
    void RunOnWorker(std::function<void()> work) override { std::thread(std::move(work)).detach(); }
};

}  // namespace

std::shared_ptr<Network> MakeSocketNetwork() {
    return std::make_shared<SocketNetwork>();
}
