/*
 * Checks that a web address reaches the device unchanged, while empty text, other schemes, paths,
 * options and addresses with whitespace are refused and not passed on.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

TEST(Device, OpensOnlyWebAddresses) {
    TestApp app;
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://example.org/a b", "http://a\nb"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    EXPECT_TRUE(Device::OpenUrl("https://example.org/?a=1&b=2"));
    EXPECT_THAT(app.machine.device->openedUrls, testing::ElementsAre("https://example.org/?a=1&b=2"));
}
