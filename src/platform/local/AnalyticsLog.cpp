/*
 * Stands in for an analytics service by writing each event as a line of JSON to a log in the data
 * folder. The event methods only shape their details; write adds time and type and appends the
 * line. An optional remote configuration becomes readable at the first poll after init.
 */
#include "platform/local/AnalyticsLog.h"

#include "platform/Numbers.h"
#include "platform/local/AnalyticsNames.h"
#include "platform/local/JsonText.h"

namespace platform {
namespace {

constexpr std::size_t maxLogBytes = 1'000'000;

} // namespace

AnalyticsLog::AnalyticsLog(DataFolder& folder, const Clock& clock,
                           std::optional<RemoteConfig> remoteConfig)
    : folder_(folder), clock_(clock), remoteConfig_(std::move(remoteConfig)) {}

void AnalyticsLog::poll() {
    if (!initialised_ || !remoteConfig_ || remoteConfigReady_)
        return;
    // Set before the signal, so that listeners can already read values through remoteValue; it
    // also keeps the signal from firing twice.
    remoteConfigReady_ = true;
    remoteConfigStatus.emit();
}

void AnalyticsLog::init(const AnalyticsSetup& setup) {
    initialised_ = true;
    // Only the build names are taken from the accounts; the game and secret keys stay out of the
    // log.
    write("init", {{"android_build", setup.android.build},
                   {"ios_build", setup.ios.build},
                   {"custom_dimension_1", setup.customDimension1},
                   {"custom_dimension_2", setup.customDimension2}});
}

void AnalyticsLog::designEvent(const std::string& name) {
    write("design", {{"name", name}});
}

void AnalyticsLog::progressionEvent(Progression status, const std::vector<std::string>& levels) {
    write("progression", {{"status", nameOf(status)}, {"levels", levels}});
}

void AnalyticsLog::adEvent(AdAction action, AdUnit unit, const std::string& network,
                           const std::string& placement) {
    write("ad", {{"action", nameOf(action)},
                 {"unit", nameOf(unit)},
                 {"network", network},
                 {"placement", placement}});
}

std::string AnalyticsLog::remoteValue(const std::string& key) const {
    // The ready flag is set only when a configuration exists, so testing it first protects the
    // dereference.
    return remoteConfigReady_ && remoteConfig_->contains(key) ? remoteConfig_->at(key) : "";
}

void AnalyticsLog::write(const char* type, const nlohmann::ordered_json& details) {
    nlohmann::ordered_json event{{"time", toInt64(roundHalfUp(clock_.now()))}, {"type", type}};
    // Appends the details after time and type; a detail with either of those names would replace
    // its value.
    event.update(details);
    folder_.appendRotating("analytics.jsonl", jsonLine(event), maxLogBytes);
}

} // namespace platform
