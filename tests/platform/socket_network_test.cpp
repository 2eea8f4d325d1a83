/*
 * Runs downloads against a local HTTP responder to check the size limit and the refusal of a file
 * address.
 */
#include "platform/network/socket_network.h"

#include <gtest/gtest.h>

#include "engine/network/network.h"
#include "support/http_responder.h"

namespace {

TEST(Downloads, TakeOnlyWebAddressesAndFilesWithinTheirSize) {
    HttpResponder server([](const std::string& path) {
        // The 4-byte reply is below both numbers passed to Download, the 5,000-byte one above
        // both.
        return path == "/small" ? HttpResponder::Reply{200, "tiny"} : HttpResponder::Reply{200, std::string(5000, 'x')};
    });
    const auto network = MakeSocketNetwork();
    EXPECT_EQ(network->Download(server.Address() + "/small", 100, 2000), "tiny");
    EXPECT_THROW(network->Download(server.Address() + "/large", 100, 2000), std::runtime_error);
    EXPECT_THROW(network->Download("file:///etc/hostname", 100, 2000), std::runtime_error);
}

}  // namespace
