#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace gaim {

/// A list whose order does not matter: a removal moves the last record into the freed slot, so it
/// costs one move however long the list is. Slots are reused, never given back.
template <class Record>
class LiveList {
public:
    /// "Count minus 1": the index of the last record, -1 when there is none.
    int cm1() const { return static_cast<int>(records_.size()) - 1; }

    Record& operator[](int index) { return records_[index]; }
    const Record& operator[](int index) const { return records_[index]; }

    Record& add(Record record) { return records_.emplace_back(std::move(record)); }

    void removeAt(int index) {
        std::swap(records_[index], records_.back());
        records_.pop_back();
    }

    /// The index of the last record that `matches`.
    template <class Predicate>
    std::optional<int> findLast(Predicate matches) const {
        for (int index = cm1(); index >= 0; --index)
            if (matches(records_[index]))
                return index;
        return std::nullopt;
    }

    /// Visits every record once, from the last to the first, and removes those for which `visit`
    /// gives true.
    template <class Visit>
    void removeIf(Visit visit) {
        for (int index = cm1(); index >= 0; --index)
            if (visit(records_[index]))
                removeAt(index);
    }

    void clear() { records_.clear(); }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<Record> records_;
};

} // namespace gaim
