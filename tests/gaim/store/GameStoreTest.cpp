/*
 * Checks that the store reads back what it saved, gives defaults for anything missing or
 * malformed, and writes its changes late but surely. Most tests work on a fake storage: onDisk is
 * its flushed content, which they fill to play an old or damaged save, or compare after flush().
 * The store looks values up when asked, so a test may change onDisk after the store was built.
 * Changes wait until flush(), until flushWhenDue() finds them old enough, or until the store is
 * destroyed.
 */
#include "gaim/store/GameStore.h"

#include "gaim/skins/Look.h"
#include "gaim/store/NumberText.h"
#include "platform/local/JsonStorage.h"
#include "support/FakeClock.h"
#include "support/FakeStorage.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <iostream>

namespace gaim {
namespace {

using namespace std::string_literals;
using platform::Bytes;
using platform::StoreValue;

class GameStoreTest : public testing::Test {
protected:
    // The order of these members matters: onDisk refers into storage, and store is built from
    // storage and clock and, being last, is destroyed before them.
    support::FakeClock clock;
    support::FakeStorage storage;
    support::FakeStorage::Values& onDisk = storage["game"].flushed;
    GameStore store{storage, clock};
};

// Skin 8 and theme 0 are free from the start, while skin 9 and theme 1 are locked. Tests that
// damage a lock use the keys of those two.
void expectDefaults(const GameStore& store) {
    const Settings settings = store.loadSettings();
    EXPECT_EQ(settings.control_mode, ControlMode::Arrow);
    EXPECT_EQ(settings.Econtrol_mode, 1);
    EXPECT_EQ(settings.Fcontrol_mode, 1);
    EXPECT_FALSE(settings.flipped_controls);
    EXPECT_TRUE(settings.shpns);
    EXPECT_EQ(settings.currentBgIndex, 0);
    EXPECT_EQ(store.skin(), std::nullopt);
    EXPECT_EQ(store.accessory(), noAccessory);
    EXPECT_EQ(store.wornCustomSkin(), Bytes());
    EXPECT_TRUE(store.isSnakeSkinUnlocked(8) && store.isThemeUnlocked(0));
    EXPECT_FALSE(store.isSnakeSkinUnlocked(9) || store.isThemeUnlocked(1));
    EXPECT_FALSE(store.rated());
}

TEST(CanonicalNumber, IsOnlyTheTextThatTheGameWouldWrite) {
    // A text counts only if writing its number again gives the same text, so 1e7 has to be spelt
    // "10000000".
    for (const auto& [text, number] :
         {std::pair{"0", 0.0}, {"12", 12}, {"-1", -1}, {"2.5", 2.5}, {"10000000", 1e7}})
        EXPECT_EQ(canonicalNumber(text), number) << text;
    // Many number parsers accept most of these. Taking "05" or "1e3" would let two texts stand for
    // one number.
    for (const char* text : {"", "05", "+5", " 5", "5 ", "5.0", ".5", "-0", "1e3", "0x10", "five",
                             "NaN", "nan", "Infinity", "-Infinity", "inf", "-inf"})
        EXPECT_EQ(canonicalNumber(text), std::nullopt) << text;
}

TEST_F(GameStoreTest, WrongTypesAndWildValuesGiveTheDefaults) {
    // Some values are chosen to slip through a careless conversion: "4294967297" is 2^32 + 1 and
    // becomes 1 if cut to 32 bits, "3.5" becomes 3 if truncated, "1e999" is too large for a
    // double, and the s suffix keeps the zero byte in "1\0".
    for (const StoreValue& wild : std::initializer_list<StoreValue>{{},
                                                                    true,
                                                                    false,
                                                                    Bytes{'1'},
                                                                    ""s,
                                                                    "-7"s,
                                                                    "0.5"s,
                                                                    "3.5"s,
                                                                    "01"s,
                                                                    "1\0"s,
                                                                    "YES"s,
                                                                    "NaN"s,
                                                                    "Infinity"s,
                                                                    "4294967297"s,
                                                                    "1e999"s,
                                                                    std::string(5000, '9')}) {
        SCOPED_TRACE(testing::PrintToString(wild));
        // Each key gets the same value. For the custom skin this means that the bytes and the wish
        // to wear them are never both valid, so no skin is worn, even for `true` and for Bytes.
        for (const char* key :
             {"Nickname", "snakercv", "custom_skin", "want_custom_skin", "cosmetic", "control_mode",
              "Econtrol_mode", "Fcontrol_mode", "flipped_controls", "show_player_names",
              "snake_skin_9", "theme_id_1", "current_theme", "rated"})
            onDisk[key] = wild;
        expectDefaults(store);
        // Any text is a legal nickname, so only values of another type have to give an empty one.
        EXPECT_TRUE(std::holds_alternative<std::string>(wild) || store.nickname().empty());
    }
}

TEST_F(GameStoreTest, ValuesJustOutOfRangeGiveTheDefaults) {
    // Each is just outside what is accepted: the next test saves control mode 3, effects mode 2
    // and theme 20 and reads them back, so 4, 3 and 21 are one too many.
    onDisk = {{"control_mode", "4"s},   {"Econtrol_mode", "3"s}, {"Fcontrol_mode", "0"s},
              {"current_theme", "21"s}, {"cosmetic", "-2"s},     {"snakercv", "-1"s}};
    expectDefaults(store);
}

TEST_F(GameStoreTest, OneThatCannotBeOpenedGivesTheDefaultsAndDropsChanges) {
    // Has to be set before the store is built. The fixture's own store has already been, hence a
    // second one.
    storage.failsToOpen = true;
    GameStore closed(storage, clock);
    closed.saveSkin(5);
    closed.flush();
    // Skin 5 is gone as well: without a storage, a change is not even kept in memory.
    expectDefaults(closed);
}

TEST_F(GameStoreTest, WritesTheKeysAndTextsThatItReads) {
    store.saveNickname("Ada");
    store.saveSkin(127);
    store.saveAccessory(2);
    store.saveCustomSkin({1, 2});
    store.saveWantsCustomSkin(true);
    store.saveControlMode(ControlMode::JoyStick);
    store.saveEffectsMode(2);
    store.saveFoodLook(3);
    store.saveFlippedControls(true);
    store.saveShowPlayerNames(false);
    store.saveCurrentTheme(20);
    store.unlockSnakeSkin(12);
    store.unlockTheme(5);
    store.savePlayTimes(7);
    store.saveRated();

    // Read before flush(), so changes that are still waiting must already be visible to the store
    // that made them.
    const Settings settings = store.loadSettings();
    EXPECT_EQ(std::tie(settings.control_mode, settings.Econtrol_mode, settings.Fcontrol_mode,
                       settings.flipped_controls, settings.shpns, settings.currentBgIndex),
              std::tuple(ControlMode::JoyStick, 2, 3, true, false, 20));
    EXPECT_EQ(std::tuple(store.nickname(), store.skin(), store.accessory(), store.playTimes()),
              std::tuple("Ada", 127, 2, 7));
    EXPECT_EQ(store.wornCustomSkin(), (Bytes{1, 2}));
    EXPECT_TRUE(store.isSnakeSkinUnlocked(12) && store.isThemeUnlocked(5) && store.rated());

    store.flush();
    // Compares the whole content, so an extra key fails too. The types count as well: numbers are
    // text, the flipped controls and shown names are "yes" or "no", and only the wish for a custom
    // skin is a real bool. Changing one of these forms would lose what players have already saved.
    EXPECT_EQ(onDisk, (support::FakeStorage::Values{{"Nickname", "Ada"s},
                                                    {"snakercv", "127"s},
                                                    {"cosmetic", "2"s},
                                                    {"custom_skin", Bytes{1, 2}},
                                                    {"want_custom_skin", true},
                                                    {"control_mode", "3"s},
                                                    {"Econtrol_mode", "2"s},
                                                    {"Fcontrol_mode", "3"s},
                                                    {"flipped_controls", "yes"s},
                                                    {"show_player_names", "no"s},
                                                    {"current_theme", "20"s},
                                                    {"snake_skin_12", "1"s},
                                                    {"theme_id_5", "1"s},
                                                    {"play_times", "7"s},
                                                    {"rated", "1"s}}));
}

TEST_F(GameStoreTest, TheBestScoreGivesWayToAHigherOneOrWhenItIsNoNumber) {
    // The second value tells whether the stored best survives an offer of 330. An equal score
    // stands, and a text that is no canonical number gives way, even "0999", which would be higher
    // if it were parsed.
    for (const auto& [stored, stands] : {std::pair{"330", true},
                                         {"331", true},
                                         {"329", false},
                                         {"", false},
                                         {"0999", false},
                                         {"NaN", false},
                                         {"Infinity", false},
                                         {"inf", false}}) {
        onDisk["best_score"] = std::string(stored);
        // The result holds a value if the old best stands and is empty if the offer replaced it.
        EXPECT_EQ(store.offerBestScore(330).has_value(), stands) << stored;
        store.flush();
        EXPECT_EQ(storage["game"].text("best_score"), stands ? stored : "330");
    }
}

TEST_F(GameStoreTest, AHighScoreWithoutAPlayCountMarksAVeteran) {
    // No play count is stored here, so it is derived: a best score above 1000 gives 51, exactly
    // 1000 gives 0. "Infinity" is not accepted as a number and so makes no veteran.
    for (const auto& [best, count] : {std::pair{"1001", 51}, {"1000", 0}, {"Infinity", 0}}) {
        onDisk["best_score"] = std::string(best);
        EXPECT_EQ(store.playTimes(), count) << best;
    }
}

TEST_F(GameStoreTest, ABurstOfChangesIsWrittenOnceASecondAfterTheFirst) {
    const auto flushesAfter = [&](double ms) {
        clock.advance(ms);
        store.flushWhenDue(clock.now());
        return storage["game"].flushes;
    };
    // Skin 2 is saved at 0 ms and skin 3 at 500 ms, and nothing is written up to 1000 ms. The
    // write comes at 1001 ms, counted from the first change; if the second one restarted the wait,
    // it would come only after 1500 ms.
    for (const int skin : {2, 3}) {
        store.saveSkin(skin);
        EXPECT_EQ(flushesAfter(500), 0);
    }
    EXPECT_EQ(flushesAfter(1), 1);
    // With nothing waiting, more time causes no further write.
    EXPECT_EQ(flushesAfter(5000), 1);
}

TEST(GameStoreOnDisk, AChangeOfTheLastMomentOutlivesTheApp) {
    // Declared first so that the folder is removed last, after the objects that use it.
    const support::TemporaryFolder files;
    platform::DataFolder folder(files.path(), std::cerr);
    platform::JsonStorage storage(folder);
    const support::FakeClock clock;

    // The temporary store dies at the end of this statement without a flush(), so its destructor
    // has to write the change.
    GameStore(storage, clock).saveSkin(5);
    EXPECT_EQ(GameStore(storage, clock).skin(), 5);
}

} // namespace
} // namespace gaim
