#pragma once
// Builds the settings view and what opens from it, with every field of QUIManager they use:
// the list (the account cards of the panel groups, the entries, the sound switch, the social
// links, the version and sign-out), the account settings with their change and deletion
// panels, the reminder panel, the science and about panels, the notification list (over the
// whole main canvas) and the bell buttons that open it. The training settings panel is the
// shell's (QShellSceneBuilder::buildTrainingSettingsPanel).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class QUIManager;

class QSettingsSceneBuilder {
public:
    // Texts of the science and about panels, paragraph by paragraph.
    static constexpr const char* kScienceParagraphs[3] = {
        "Quorvel's games train five areas of thinking: memory, attention, problem solving, perception and coordination. "
        "Each game works on one or more skills within them.",
        "Every game adapts while you play: it gets harder as you do well and easier when you miss, so you always train "
        "close to the edge of what you can do.",
        "Short and regular sessions work best. A few games a day on most days of the week keep your skills moving, and "
        "the Lab shows how your performance changes over time."};
    static constexpr const char* kAboutParagraphs[3] = {
        "Quorvel is a brain-training app of short mini-games and daily workouts.",
        "Each game takes a few minutes and trains one or more skills. Workouts put several games together, and your "
        "daily goal and streaks help you keep going.",
        "Questions or ideas? Write to us through Help in the settings."};
    static constexpr const char* kPasswordsDoNotMatch = "Passwords do not match.";
    // Weekday labels of the reminder panel, Sunday first.
    static constexpr const char* kDayLabels[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    // The list of the settings view's content (its account cards join the panel groups).
    static void buildList(QUIManager& m, engine::GameObject* content);
    // The panels over the settings view (after the training settings panel).
    static void buildPanels(QUIManager& m, engine::GameObject* settingsView);
    // The notification list over the main canvas; its row template waits under templates.
    static void buildNotificationPanel(QUIManager& m, engine::GameObject* root, engine::GameObject* templates);
    // A bell button at the top-right corner of a tab view that opens the notification list.
    static void buildNotificationBell(QUIManager& m, engine::GameObject* view, const std::string& name);

private:
    static void buildAccountPanels(QUIManager& m, engine::GameObject* settingsView);
    static void buildReminderPanel(QUIManager& m, engine::GameObject* settingsView);
    static void buildInfoPanel(engine::GameObject* settingsView, const std::string& name, const std::string& title,
                               const char* const (&paragraphs)[3], engine::Ref<engine::GameObject>& panel,
                               engine::Ref<engine::Button>& back);
};
