/*
 * Reads JSON settings files into BuildSettings and refuses whatever it does not know. The base
 * file and then the overrides are read into the same object, so a later file replaces just the
 * settings it holds. Addresses that neither has set are derived at the end. A fault is thrown from
 * deep inside with the full path of its key, and gains the name of the file on its way out through
 * readFile.
 */
#include "host/BuildSettings.h"

#include "velmo/hex/Hex.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace host {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;
using RemoteConfig = std::map<std::string, std::string>;

/// One object of a settings file. Each setting is taken out as it is read, so that what is left
/// over can be named as unknown. A setting that is absent leaves its field as it was.
class Section {
public:
    Section(Json values, std::string prefix)
        : values_(std::move(values)), prefix_(std::move(prefix)) {}

    void read(const std::string& key, std::string& field) {
        take(key, field, &Json::is_string, "a text");
    }
    void read(const std::string& key, bool& field) {
        take(key, field, &Json::is_boolean, "true or false");
    }
    void read(const std::string& key, double& field) {
        take(key, field, &Json::is_number, "a number");
    }

    /// Null for none, or an object of texts and numbers.
    void read(const std::string& key, std::optional<RemoteConfig>& field) {
        if (!values_.contains(key))
            return;
        // A later file replaces the whole map and does not merge with it: {"a": 1} followed by
        // {"b": 2} leaves only b. Null leaves no map, while {} leaves an empty one.
        field.reset();
        // Erased by hand, as readSection accepts only objects and a key left behind would be
        // rejected as unknown.
        if (values_[key].is_null())
            values_.erase(key);
        else
            readSection(key, [&](Section& section) { field = section.takeAllAsText(); });
    }

    void readSection(const std::string& key, const auto& readSettings) {
        // An absent section is read as an empty object, so its settings all keep their values.
        Json values = Json::object();
        take(key, values, &Json::is_object, "an object");
        Section section(std::move(values), prefix_ + key + ".");
        readSettings(section);
        // Run at every level, so an unknown key is named by its full path, such as
        // "analytics.android.colour".
        section.rejectTheRest();
    }

    void rejectTheRest() const {
        if (!values_.empty())
            reject(values_.begin().key(), "is not a setting");
    }

private:
    // Checks the type, copies the value out and erases the key. A value of the wrong type throws
    // before the field is changed.
    template <class Field>
    void take(const std::string& key, Field& field, bool (Json::*hasType)() const,
              const std::string& typeName) {
        if (!values_.contains(key))
            return;
        if (!(values_[key].*hasType)())
            reject(key, "must be " + typeName);
        field = values_[key].get<Field>();
        values_.erase(key);
    }

    RemoteConfig takeAllAsText() {
        RemoteConfig texts;
        for (const auto& [key, value] : values_.items()) {
            if (!value.is_string() && !value.is_number())
                reject(key, "must be a text or a number");
            // A text is taken as it is, because dump would put quotes round it. A number becomes
            // its JSON form, so 5 gives "5".
            texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        // Cleared after the loop, which must not lose entries while it walks them, and so that
        // rejectTheRest finds nothing.
        values_.clear();
        return texts;
    }

    [[noreturn]] void reject(const std::string& key, const std::string& fault) const {
        // Dumping the key as JSON quotes it and escapes line breaks, which keeps the message on
        // one line.
        throw std::runtime_error(Json(prefix_ + key).dump() + " " + fault);
    }

    Json values_;
    std::string prefix_; ///< The way to this object, such as "ads.".
};

Json parseObject(const Path& file) {
    std::ifstream stream(file);
    // On some systems a directory opens like a file, so it is tested for separately.
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot be read");
    try {
        if (Json parsed = Json::parse(stream); parsed.is_object())
            return parsed;
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may be a secret key.
        throw std::runtime_error("malformed JSON at byte " + std::to_string(error.byte));
    }
    // Reached by valid JSON of another kind, such as [1, 2].
    throw std::runtime_error("must hold one JSON object");
}

// Serves both for reading the addresses and for filling in the unset ones, so an entry added here
// gets both.
constexpr std::pair<const char*, std::string gaim::DownloadAddresses::*> downloads[] = {
    {"servers_ipv4", &gaim::DownloadAddresses::servers_ipv4},
    {"servers_ipv6", &gaim::DownloadAddresses::servers_ipv6},
    {"filters", &gaim::DownloadAddresses::filters},
    {"extra_buttons", &gaim::DownloadAddresses::extra_buttons},
    {"initial_data", &gaim::DownloadAddresses::initial_data},
};

void readAccount(Section& analytics, const std::string& key, platform::AnalyticsAccount& account) {
    analytics.readSection(key, [&](Section& section) {
        section.read("build", account.build);
        section.read("game_key", account.gameKey);
        section.read("secret_key", account.secretKey);
    });
}

// The endpoint is kept apart from the settings, because it only serves to fill unset addresses.
void readSettings(Section root, BuildSettings& settings, std::string& endpoint) {
    root.read("endpoint", endpoint);
    root.readSection("downloads", [&](Section& section) {
        for (const auto& [key, address] : downloads)
            section.read(key, settings.locations.downloads.*address);
    });
    root.read("store_page", settings.locations.store_page);
    root.read("store_id", settings.store_id);
    root.read("privacy_page", settings.locations.privacy_page);
    root.readSection("ads", [&](Section& section) {
        section.read("app_key", settings.ads.app_key);
        section.read("interstitials", settings.ads.interstitials);
        section.read("rewarded_seconds", settings.ads.rewarded_seconds);
    });
    root.readSection("analytics", [&](Section& section) {
        readAccount(section, "android", settings.android_analytics);
        readAccount(section, "ios", settings.ios_analytics);
    });
    root.read("remote_config", settings.remote_config);
    root.rejectTheRest();
}

void readFile(const Path& file, BuildSettings& settings, std::string& endpoint) {
    try {
        readSettings(Section(parseObject(file), ""), settings, endpoint);
    } catch (const std::exception& fault) {
        throw std::runtime_error(file.string() + ": " + fault.what());
    }
}

std::string fileAddress(const Path& file) {
    constexpr std::string_view plainMarks = "/-._~";
    std::string address = "file://";
    for (const char c : file.string()) {
        // std::isalnum is undefined for negative values, which a plain char can have. Working by
        // bytes also means that a space becomes %20 and a character of several bytes gets one
        // escape for each.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || plainMarks.find(c) != std::string_view::npos)
            address += c;
        else
            address += '%' + velmo::Hex::hexed({&byte, 1});
    }
    return address;
}

void fillUnsetAddresses(gaim::Locations& locations, const std::string& endpoint) {
    // An address set to an empty text counts as unset too. Without an endpoint it stays empty.
    for (const auto& [key, address] : downloads)
        if ((locations.downloads.*address).empty())
            locations.downloads.*address = endpoint;
    if (locations.privacy_page.empty())
        locations.privacy_page = fileAddress(locations.assets / "privacy.html");
}

} // namespace

BuildSettings loadBuildSettings(const Path& assets, const std::optional<Path>& overrides) {
    BuildSettings settings;
    std::string endpoint;
    // Made absolute because the file address of the privacy page is built from it, and so that it
    // holds if the working directory changes.
    settings.locations.assets = std::filesystem::absolute(assets);
    readFile(assets / "config.json", settings, endpoint);
    if (overrides)
        readFile(*overrides, settings, endpoint);
    // Has to follow both files: an endpoint in the overrides then also reaches downloads that the
    // base file left unset.
    fillUnsetAddresses(settings.locations, endpoint);
    return settings;
}

} // namespace host
