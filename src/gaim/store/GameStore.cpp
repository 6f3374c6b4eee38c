/*
 * Keeps the player's settings, looks, unlocks and scores as entries of one LocalStore. Saving
 * checks no range; wholeNumber and choice turn away unfit values when they are read. Numbers go
 * through setNumber and are stored as text, so a flag saved as 1 is read back by comparing with
 * "1". Other flags are the words "yes" and "no", or a real bool, and each has to be read in the
 * form in which it was written. Nothing here flushes: that is left to LocalStore's flush and
 * flushWhenDue.
 */
#include "gaim/store/GameStore.h"

#include "gaim/skins/Look.h"
#include "gaim/store/NumberText.h"

namespace gaim {
namespace {

// Stores on players' devices rely on these spellings.
namespace key {
constexpr auto nickname = "Nickname";
constexpr auto skin = "snakercv";
constexpr auto customSkin = "custom_skin";
constexpr auto wantCustomSkin = "want_custom_skin";
constexpr auto accessory = "cosmetic";
constexpr auto controlMode = "control_mode";
constexpr auto effectsMode = "Econtrol_mode";
constexpr auto foodLook = "Fcontrol_mode";
constexpr auto flippedControls = "flipped_controls";
constexpr auto showPlayerNames = "show_player_names";
constexpr auto bestScore = "best_score";
constexpr auto playTimes = "play_times";
constexpr auto currentTheme = "current_theme";
constexpr auto rated = "rated";
constexpr auto settingsAlertDone = "stgalertdone";

std::string skinUnlock(int number) {
    return "snake_skin_" + std::to_string(number);
}

std::string themeUnlock(int number) {
    return "theme_id_" + std::to_string(number);
}
} // namespace key

// Themes count from 0, so with 1 only theme 0 is open without an entry in the store.
constexpr int freeThemes = 1;
constexpr int largestInt = std::numeric_limits<int>::max();

std::string yesOrNo(bool value) {
    return value ? "yes" : "no";
}

} // namespace

GameStore::GameStore(platform::Storage& storage, const platform::Clock& clock)
    : LocalStore(storage, "game", clock) {}

// A missing entry becomes not-a-number, which fails every comparison and so needs no test of its
// own. The range is checked before toInt, so only values that an int can hold are converted. With
// the range 0 to 20, "7" gives 7, while "21" and "7.5" give nothing.
std::optional<int> GameStore::wholeNumber(const std::string& key, int lowest, int highest) const {
    const double value = number(key).value_or(unset);
    const bool fits = value >= lowest && value <= highest && value == std::floor(value);
    return fits ? std::optional(toInt(value)) : std::nullopt;
}

// Choices count from 1. With a count of 3, "3" gives 3, while "0", "4" and a missing entry give
// `otherwise`. Unlike wholeNumber it lets a fraction within the range through to toInt.
int GameStore::choice(const std::string& key, int count, int otherwise) const {
    const double value = number(key).value_or(unset);
    return value >= 1 && value <= count ? toInt(value) : otherwise;
}

// The two flags are compared with opposite words so that a missing entry gives the default of
// Settings: flipped controls need a "yes", while names are shown unless there is a "no".
Settings GameStore::loadSettings() const {
    const Settings defaults;
    return {
        .control_mode = ControlMode{choice(key::controlMode, 3, int(defaults.control_mode))},
        .Econtrol_mode = choice(key::effectsMode, 2, defaults.Econtrol_mode),
        .Fcontrol_mode = choice(key::foodLook, 3, defaults.Fcontrol_mode),
        .flipped_controls = getSo(key::flippedControls) == "yes",
        .shpns = getSo(key::showPlayerNames) != "no",
        .currentBgIndex = loadCurrentTheme(),
    };
}

void GameStore::saveControlMode(ControlMode mode) {
    setNumber(key::controlMode, static_cast<int>(mode));
}

void GameStore::saveEffectsMode(int mode) {
    setNumber(key::effectsMode, mode);
}

void GameStore::saveFoodLook(int look) {
    setNumber(key::foodLook, look);
}

void GameStore::saveFlippedControls(bool flipped) {
    setSo(key::flippedControls, yesOrNo(flipped));
}

void GameStore::saveShowPlayerNames(bool shown) {
    setSo(key::showPlayerNames, yesOrNo(shown));
}

int GameStore::loadCurrentTheme() const {
    return wholeNumber(key::currentTheme, 0, themeCount - 1).value_or(0);
}

void GameStore::saveCurrentTheme(int theme) {
    setNumber(key::currentTheme, theme);
}

std::string GameStore::nickname() const {
    return getSo(key::nickname);
}

void GameStore::saveNickname(const std::string& name) {
    setSo(key::nickname, name);
}

// Has no fallback, unlike accessory(): the caller has to handle the case that no skin was ever
// saved.
std::optional<int> GameStore::skin() const {
    return wholeNumber(key::skin, 0, largestInt);
}

void GameStore::saveSkin(int skin) {
    setNumber(key::skin, skin);
}

// noAccessory is both the lowest number accepted and the answer for anything unfit.
int GameStore::accessory() const {
    return wholeNumber(key::accessory, noAccessory, largestInt).value_or(noAccessory);
}

void GameStore::saveAccessory(int accessory) {
    setNumber(key::accessory, accessory);
}

BuildSkinData GameStore::customSkin() const {
    return getSo<platform::Bytes>(key::customSkin);
}

void GameStore::saveCustomSkin(BuildSkinData bytes) {
    setSo(key::customSkin, std::move(bytes));
}

// Stored as a bool, not as text, so an entry holding the word "yes" would be of another type and
// read as false.
bool GameStore::wantsCustomSkin() const {
    return getSo<bool>(key::wantCustomSkin);
}

void GameStore::saveWantsCustomSkin(bool wanted) {
    setSo(key::wantCustomSkin, wanted);
}

// Turning the custom skin off leaves its bytes in the store, so wanting it again brings the same
// skin back.
BuildSkinData GameStore::wornCustomSkin() const {
    return wantsCustomSkin() ? customSkin() : BuildSkinData();
}

// Skins numbered below plainSkins never need an entry. For the others the "1" is the text that
// setNumber makes of the 1 in unlockSnakeSkin.
bool GameStore::isSnakeSkinUnlocked(int skin) const {
    return skin < plainSkins || getSo(key::skinUnlock(skin)) == "1";
}

void GameStore::unlockSnakeSkin(int skin) {
    setNumber(key::skinUnlock(skin), 1);
}

bool GameStore::isThemeUnlocked(int theme) const {
    return theme < freeThemes || getSo(key::themeUnlock(theme)) == "1";
}

void GameStore::unlockTheme(int theme) {
    setNumber(key::themeUnlock(theme), 1);
}

// With a best of 500, a score of 500 changes nothing and gives back 500, while 501 is stored and
// gives nothing. Where no best is stored, whatever score comes first becomes the best.
std::optional<double> GameStore::offerBestScore(double score) {
    if (const auto best = number(key::bestScore); best && score <= *best)
        return best;
    setNumber(key::bestScore, score);
    return std::nullopt;
}

int GameStore::playTimes() const {
    // Tests for the entry itself, not for its value: a stored "0" is a real count and must not
    // fall through to the estimate below.
    if (const std::string stored = getSo(key::playTimes); !stored.empty())
        return toInt(toNumber(stored));
    // A high score without a count belongs to a player from before the counting began.
    constexpr double veteranScore = 1000;
    constexpr int veteranPlayTimes = 51;
    // The score must be above the limit: 1000 still gives 0, 1001 gives 51. The estimate is not
    // stored, and stops mattering once savePlayTimes has written a count.
    return number(key::bestScore).value_or(0) > veteranScore ? veteranPlayTimes : 0;
}

void GameStore::savePlayTimes(int count) {
    setNumber(key::playTimes, count);
}

bool GameStore::rated() const {
    return getSo(key::rated) == "1";
}

void GameStore::saveRated() {
    setNumber(key::rated, 1);
}

void GameStore::saveSettingsAlertDone() {
    setNumber(key::settingsAlertDone, 2);
}

} // namespace gaim
