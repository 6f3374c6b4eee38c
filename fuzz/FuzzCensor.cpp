// Any text through any list of pairs. The input is the list, a zero byte, and the text.

#include "Require.h"
#include "velmo/Text.h"
#include "velmo/censor/Censor.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = velmo::asText({data, size});
    const std::string_view pairs = input.substr(0, input.find('\0'));
    const std::string_view text = input.substr(pairs.size());
    velmo::Censor(pairs).censor(text);

    static const velmo::Censor fixed("slug:snail\ntoad#:frog\ngoblin:elf\nslugger:slugger\n");
    const auto keptAsItIs = [](char c) { return c == '.' || c == ' ' || (c & 0x80) != 0; };
    require(std::ranges::count_if(fixed.censor(input), keptAsItIs) ==
                std::ranges::count_if(input, keptAsItIs),
            "separators and bytes outside ASCII pass through");
    return 0;
}
