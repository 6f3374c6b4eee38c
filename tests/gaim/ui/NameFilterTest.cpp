/*
 * Checks which names gdnm() accepts (true) or refuses (false), by digits and by three word lists.
 */
#include "gaim/ui/NameFilter.h"

#include <gtest/gtest.h>

namespace gaim {
namespace {

TEST(NameFilter, RefusesTelephoneNumbersWithoutAnyList) {
    const NameFilter filter;
    // Seven digits are refused even with blanks or dashes between them; six pass, and a letter in
    // between starts the count again.
    for (const char* name : {"1234567", "555-1234", "a 1 2 3 4 5 6 7"})
        EXPECT_FALSE(filter.gdnm(name)) << name;
    for (const char* name : {"", "123456", "12345a67", "12345A67"})
        EXPECT_TRUE(filter.gdnm(name)) << name;
}

TEST(NameFilter, SeesThroughCapitalsBlanksAndPunctuationAsEachListAllows) {
    NameFilter filter;
    // flt_a matches inside words and treats several blanks as one, flt_g also skips blanks and
    // punctuation, and flt_w needs a whole word. Names are lowered but entries are not, so "Loud"
    // matches nothing.
    filter.flt_a = {"bad egg", "Loud"};
    filter.flt_g = {"mould"};
    filter.flt_w = {"rat"};
    for (const char* name :
         {"a BAD    eggshell", "M.o u-l_D", "smoulder", "rat", "[Rat]!", "big_rat_2"})
        EXPECT_FALSE(filter.gdnm(name)) << name;
    for (const char* name : {"bad-egg", "badegg", "Loud", "moxuld", "pirate", "r a t", "rat2"})
        EXPECT_TRUE(filter.gdnm(name)) << name;
}

} // namespace
} // namespace gaim
