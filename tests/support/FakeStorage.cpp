/*
 * Keeps each named store in memory as two maps, one flushed and one pending. Every open store
 * writes straight into the contents that FakeStorage holds, so the values survive the store and a
 * later open finds them. Destroying a store flushes it, so dropPending() has to come first to
 * imitate a kill.
 */
#include "support/FakeStorage.h"

namespace support {
namespace {

class FakeStore final : public platform::Store {
public:
    explicit FakeStore(FakeStorage::Contents& contents) : contents_(contents) {}
    ~FakeStore() override { flush(); }

    platform::StoreValue get(const std::string& key) const override { return contents_.get(key); }

    void set(const std::string& key, platform::StoreValue value) override {
        contents_.pending[key] = std::move(value);
    }

    void flush() override {
        for (auto& [key, value] : contents_.pending)
            contents_.flushed[key] = std::move(value);
        contents_.pending.clear();
        ++contents_.flushes;
    }

private:
    FakeStorage::Contents& contents_;
};

} // namespace

platform::StoreValue FakeStorage::Contents::get(const std::string& key) const {
    // Pending comes first, so a key flushed as 1 and then set to 2 reads 2 before the next flush.
    for (const Values* values : {&pending, &flushed})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}

std::string FakeStorage::Contents::text(const std::string& key) const {
    const platform::StoreValue value = get(key);
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
}

std::unique_ptr<platform::Store> FakeStorage::open(const std::string& name) {
    return failsToOpen ? nullptr : std::make_unique<FakeStore>(stores_[name]);
}

void FakeStorage::dropPending() {
    for (auto& [name, contents] : stores_)
        contents.pending.clear();
}

} // namespace support
