/*
 * Redirects opening to a list and checks that, of ten addresses, just the two with http or https
 * in either case, a host and no blanks get through, while the other eight are logged.
 */
#include "engine/device/Browser.h"
#include "support/EngineTest.h"

using BrowserTest = EngineTest;

TEST_F(BrowserTest, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    engine::Browser::Redirect({this, [&opened](const std::string& address) { opened.push_back(address); }});

    for (const char* address : {"", "?v=3", "file:///etc/passwd", "--help", "http://", "https://?v=3", "http://a b",
                                "https://a.example/\n", "HTTPS://a.example/?v=3", "http://a.example"})
        engine::Browser::Open(address);

    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/?v=3", "http://a.example"));
    EXPECT_EQ(TimesLogged("not a web address"), 8);
}
