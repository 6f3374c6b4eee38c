/*
 * Sorts two downloaded texts into plain records: filter lines into three lists, and `$`-separated
 * pairs into pictures and one click address. The two parsers share no state and report no errors,
 * so unusable parts are simply left out.
 */
#include "gaim/net/protocol/DownloadTexts.h"

#include "velmo/Text.h"

namespace gaim {
namespace {

// All pictures load at once, and only one is ever used.
constexpr std::size_t maxPictures = 16;

bool isWebAddress(std::string_view address) {
    const std::string lower = velmo::lowerCase(address);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

} // namespace

FilterEntries parseFilters(std::string_view text) {
    FilterEntries entries;
    std::vector<std::string>* section = &entries.flt_a;
    for (const std::string_view line : velmo::split(text, "\r\n")) {
        // A header counts wherever it stands in its line, and the rest of that line is dropped.
        // Lines before the first header go to flt_a.
        if (line.find("flt_a:") != std::string_view::npos)
            section = &entries.flt_a;
        else if (line.find("flt_g:") != std::string_view::npos)
            section = &entries.flt_g;
        else if (line.find("flt_w:") != std::string_view::npos)
            section = &entries.flt_w;
        else if (!line.empty())
            section->emplace_back(line);
    }
    return entries;
}

ExtraButtonOffer parseExtraButtons(std::string_view text) {
    ExtraButtonOffer offer;
    const std::vector<std::string_view> items = velmo::split(text, "$");
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const std::string_view picture = items[i];
        const std::string_view click = items[i + 1];
        if (isWebAddress(picture) && offer.pictures.size() < maxPictures)
            offer.pictures.emplace_back(picture);
        // Each pair overwrites this, so the last pair decides, and one without a web address
        // clears an earlier address.
        offer.clickAddress = isWebAddress(click) ? click : "";
    }
    return offer;
}

} // namespace gaim
