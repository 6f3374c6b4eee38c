#include "velmo/censor/Censor.h"

#include <gtest/gtest.h>

namespace {

TEST(Censor, RewritesDisguisedWordsInTheirOwnShape) {
    const velmo::Censor censor("slug:snail\r\n"
                               "toad#:frog\n"
                               "\n"
                               "not a pair\n"
                               "#:nothing\n"
                               "goblin:elf\n"
                               "slugger:slugger\n");
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a slug, a toad", "a snail, a frog"},
        {"Slug sluG SLUG sLug", "Snail snaiL SNAIL sNAil"},
        {"GobliN gOblin", "ElF eLf"},
        {"s|u9 t@4d", "snaiL frog"},
        {"5iug 60b!1n", "Snail ELf"},
        {".s.l u-g.", ".s.n a-il."},
        {"g.o.b.l.i.n", ".e..l..f"},
        {"t.o.a.d", "t.o.a.d"},
        {"slu", "slu"},
        {"sl\xC3\xBCg \xE2\x82\xACslug", "sl\xC3\xBCg \xE2\x82\xACsnail"},
        {"SlugGer", "SlugGer"},
        {"slugg3r", "slugger"},
        {"not a pair", "not a pair"},
    };
    for (const auto& [text, clean] : cases) {
        EXPECT_EQ(censor.censor(text), clean);
        EXPECT_EQ(censor.ultraSafeHasBadWord(text), text != clean) << text;
    }
}

} // namespace
