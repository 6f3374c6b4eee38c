#pragma once

namespace gaim {

class Main;
class Screen;

/// What the buttons of the main menu do. They stay enabled beneath most screens, so each first
/// checks that nothing is in its way.
class MenuActions {
public:
    explicit MenuActions(Main& controller) : main(controller) {}

    void online();
    void offline();
    void freeSkin();
    void skins();
    void themes();
    void freeTheme();
    void settings();
    void rate();
    void effects();
    void foodLook();
    void extra();

private:
    /// What can be in the way. Any of these makes a button refuse, unless it acts `despite` it.
    enum Blocker : unsigned {
        Playing = 1U << 0U,
        SettingsUp = 1U << 1U,
        SkinsUp = 1U << 2U,
        ThemesUp = 1U << 3U,
        PromptUp = 1U << 4U,
        StartSizeUp = 1U << 5U,
        ServersUp = 1U << 6U,
        VictoryFading = 1U << 7U,
    };

    bool blocked(unsigned despite = 0) const;
    bool canOpenPreview() const;
    void openThemes();
    void openOptions(Screen& screen) const;

    Main& main;
};

} // namespace gaim
