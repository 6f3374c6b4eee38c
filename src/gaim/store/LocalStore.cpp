/*
 * Passes each change to the open store at once, but puts off the flush: the first change starts
 * the wait, and flushWhenDue ends it.
 */
#include "gaim/store/LocalStore.h"

#include "gaim/store/NumberText.h"

namespace gaim {

LocalStore::LocalStore(platform::Storage& storage, const std::string& name,
                       const platform::Clock& clock)
    : clock_(clock), sso(storage.open(name)) {}

void LocalStore::setSo(const std::string& key, platform::StoreValue value) {
    if (!sso)
        return;
    sso->set(key, std::move(value));
    // Later changes leave the time alone, so a steady stream of them cannot postpone the flush for
    // ever.
    if (!sso_lsmtm)
        sso_lsmtm = clock_.now();
}

std::optional<double> LocalStore::number(const std::string& key) const {
    return canonicalNumber(getSo(key));
}

void LocalStore::setNumber(const std::string& key, double number) {
    setSo(key, numberText(number));
}

void LocalStore::flushWhenDue(double ctm) {
    constexpr double flushDelayMs = 1000;
    if (sso_lsmtm && ctm - *sso_lsmtm > flushDelayMs)
        flush();
}

void LocalStore::flush() {
    // A time is set only where sso is not null, so this test covers both.
    if (sso_lsmtm)
        sso->flush();
    sso_lsmtm.reset();
}

} // namespace gaim
