/*
 * Gives literal texts to the parsers of downloaded text and checks what comes back. Host data goes
 * through wire::hostData first, which adds the checksum and the scrambling that decodeHostData
 * must undo.
 */
#include "gaim/net/protocol/DownloadTexts.h"

#include "gaim/net/protocol/InitialData.h"
#include "gaim/net/server/Wire.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(FilterText, SortsLinesIntoTheirSections) {
    EXPECT_THAT(gaim::parseFilters("x\r\nflt_g:\r\n Y \n\nsee flt_w: here\rz\nflt_w: flt_a:\nw"),
                FieldsAre(ElementsAre("x", "w"), ElementsAre(" Y "), ElementsAre("z")));
}

TEST(ExtraButtonText, OffersOnlyWebAddresses) {
    using gaim::parseExtraButtons;
    EXPECT_THAT(parseExtraButtons("http://a$http://1$HTTPS://b$https://2$http://unpaired"),
                FieldsAre(ElementsAre("http://a", "HTTPS://b"), "https://2"));
    EXPECT_THAT(parseExtraButtons("file:///a.png$http://1$http://b$javascript:http://2"),
                FieldsAre(ElementsAre("http://b"), ""));
    EXPECT_THAT(parseExtraButtons(""), FieldsAre(IsEmpty(), ""));

    std::string flood;
    for (int pair = 0; pair < 1000; ++pair)
        flood += "http://a$http://1$";
    EXPECT_EQ(parseExtraButtons(flood).pictures.size(), 16u);
}

TEST(InitialData, WalksItsFieldsUntilALengthOverruns) {
    using gaim::splitInitialData;
    // A bar inside a counted field is data, and characters other than digits in a length are
    // skipped, so 1x0 reads as 10.
    EXPECT_THAT(splitInitialData("3|a|1\n0|1x0|01234567891|z1|!"),
                FieldsAre("a|1", "", "0123456789", "z"));
    EXPECT_THAT(splitInitialData("1|a9|b1|c"), FieldsAre("a", "", "", ""));
    // This length is 2^64 + 1, which would wrap to 1 and let b through if 64-bit overflow went
    // unnoticed.
    EXPECT_THAT(splitInitialData("1|a18446744073709551617|b"), FieldsAre("a", "", "", ""));
}

TEST(InitialData, ExpandsHostItemsUnderAChecksum) {
    using gaim::decodeHostData;
    std::string field = wire::hostData("3*ab,*none,x*none,2x*none,-1*none,000002*c,00001*~*, ");
    EXPECT_THAT(decodeHostData(field).value(),
                ElementsAre("ab", "ab", "ab", "000002*c", "~*", " "));

    field.back() ^= 1;
    EXPECT_FALSE(decodeHostData(field));
    EXPECT_FALSE(decodeHostData("0000"));
    // Expansion stops at 65536 characters; each abc counts as four, its separator included, which
    // leaves 16384 items.
    EXPECT_EQ(decodeHostData(wire::hostData("99999*abc,99999*")).value().size(), 65536u / 4);
}

} // namespace
