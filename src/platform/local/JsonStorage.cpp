/*
 * Holds each store's values in memory as a JSON object, loaded when the store opens and written
 * back whole on a flush or on destruction. Setting a value only marks the store as changed.
 * Loading also decides whether the file may be replaced at all, so that content which could not be
 * read is not overwritten.
 */
#include "platform/local/JsonStorage.h"

#include "platform/local/JsonText.h"

#include <algorithm>

namespace platform {
namespace {

using Json = nlohmann::json;

// Accepts 0 to 255; -1, 256 and 1.5 are refused, so an array with one of these is not read as
// bytes.
bool isByte(const Json& json) {
    return json.is_number_unsigned() && json.get<std::uint64_t>() <= 255;
}

StoreValue fromJson(const Json& json) {
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    // An empty array passes as well, and gives empty bytes.
    if (json.is_array() && std::all_of(json.begin(), json.end(), isByte))
        return json.get<Bytes>();
    return {};
}

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

class JsonStore final : public Store {
public:
    JsonStore(DataFolder& folder, std::string file)
        : folder_(folder), file_(std::move(file)), mayReplaceFile_(load()) {}

    ~JsonStore() override { flush(); }

    StoreValue get(const std::string& key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? StoreValue() : fromJson(*found);
    }

    void set(const std::string& key, StoreValue value) override {
        // An unchanged value causes no write. Setting an empty value on an absent key also ends
        // here and adds no entry.
        if (get(key) == value)
            return;
        values_[key] = std::visit(ToJson(), value);
        pending_ = true;
    }

    void flush() override {
        // A failed replacement leaves the change pending, so the next flush tries again.
        if (pending_ && mayReplaceFile_)
            pending_ = !folder_.replace(file_, jsonLine(values_));
    }

private:
    /// False when the file still holds something that was not taken in.
    bool load() {
        if (!folder_.mayHold(file_))
            return true;
        const std::optional<std::string> text = folder_.read(file_);
        if (!text)
            return false;
        Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_object())
            return folder_.setAside(file_);
        values_ = std::move(parsed);
        return true;
    }

    DataFolder& folder_;
    std::string file_;
    Json values_ = Json::object();
    // Must stay below `values_`: its initialiser runs `load`, which fills that object, and members
    // are initialised in the order of declaration.
    bool mayReplaceFile_;
    bool pending_ = false;
};

} // namespace

std::unique_ptr<Store> JsonStorage::open(const std::string& name) {
    return std::make_unique<JsonStore>(folder_, name + ".json");
}

} // namespace platform
