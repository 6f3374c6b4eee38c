#pragma once

#include "gaim/skins/BuildSkinData.h"
#include "gaim/store/LocalStore.h"
#include "gaim/store/Settings.h"

namespace gaim {

/// The store "game", key by key. A value of the wrong type or out of its range counts as missing.
class GameStore : public LocalStore {
public:
    GameStore(platform::Storage& storage, const platform::Clock& clock);

    Settings loadSettings() const;
    void saveControlMode(ControlMode mode);
    void saveEffectsMode(int mode);
    void saveFoodLook(int look);
    void saveFlippedControls(bool flipped);
    void saveShowPlayerNames(bool shown);

    int loadCurrentTheme() const;
    void saveCurrentTheme(int theme);

    std::string nickname() const;
    void saveNickname(const std::string& name);

    std::optional<int> skin() const;
    void saveSkin(int skin);

    /// noAccessory where none is stored.
    int accessory() const;
    void saveAccessory(int accessory);

    /// Empty where none is stored.
    BuildSkinData customSkin() const;
    void saveCustomSkin(BuildSkinData bytes);

    bool wantsCustomSkin() const;
    void saveWantsCustomSkin(bool wanted);

    /// The custom skin while it is wanted, else nothing.
    BuildSkinData wornCustomSkin() const;

    bool isSnakeSkinUnlocked(int skin) const;
    void unlockSnakeSkin(int skin);
    bool isThemeUnlocked(int theme) const;
    void unlockTheme(int theme);

    /// Stores the score if it is a new best. Otherwise gives the best, which it did not beat.
    std::optional<double> offerBestScore(double score);

    /// How often Online or Offline was pressed.
    int playTimes() const;
    void savePlayTimes(int count);

    bool rated() const;
    void saveRated();

    /// Notes that the settings badge has been on show. Nothing reads the note.
    void saveSettingsAlertDone();

private:
    std::optional<int> wholeNumber(const std::string& key, int lowest, int highest) const;
    int choice(const std::string& key, int count, int otherwise) const;
};

} // namespace gaim
