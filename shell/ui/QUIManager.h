#pragma once
// QUIManager: the one controller of the main scene's user interface. It owns the five
// bottom tabs and their views, the panel groups by account kind, the hosts the game
// framework borrows while a game runs (main canvas, main view root, in-game top bar,
// game-over view, count-down, main camera), and the build of the views from the user's
// first snapshot. Reached through QManagers::QUIM and QUIManager::inst; core reaches it
// through Seam<IQUIManager>, the account manager through Seam<IAuthShell>.
//
// The shell's scene builder (QShellSceneBuilder) makes the views and sets the fields; the
// manager wires the buttons when it starts. Its operations are split by view over several
// files: QUIManager.cpp (fields, wake, start, view parents, panels by account kind, the
// seams, blinking), _Tabs (tab switch and scroll resets), _Snapshot (the first-snapshot
// build), _Home (the Home view's recommended games, suggested workout and Lab button),
// _Games (games view and cards), _GameInfo (game info, how-to-play and the play path),
// _Workouts (the Workouts tab, workout cards, landing and info views, the return into a
// running workout), _TopBar (in-game top bar, exit, survey, the return home from the
// game-over view), _Offline (offline panel, offline games, the streak report's close),
// _Lab (the Lab tab's button and the Home view's shortcuts into the Lab), _Settings (the
// settings list, its panels, account changes, training settings, the name initial),
// _Reminders (the reminder panel and its save), _Notifications (the in-app notification list
// and the bells of its open buttons).
// The workout run itself is QWorkoutManager's (shell/progress).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthChangeResult.h"
#include "core/kit/KitDateTime.h"
#include "core/models/AnalyticsEnums.h"
#include "core/models/GameModel.h"
#include "core/models/WorkoutModel.h"
#include "core/models/eGameCategoryFilterType.h"
#include "core/models/eTabMenu.h"
#include "core/seams/IQUIManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/ui/GameCategoryOrder.h"
#include "shell/ui/QShellLayout.h"

namespace engine {
class VideoClip;
}
class GameCategoryFilterButton;
class GameSelectorController;
class GameTagController;
class GamesViewCategoryContainer;
class HowToPlayViewController;
class QAuthManager;
class NotificationPrefabController;
class PersonalizationDropdownController;
class PersonalizationQuestionController;
class ReminderDaySelectorButtonController;
class SoundToggleController;
class TabButon;
class WorkoutCategoryFilterButton;
class WorkoutInfoViewIncludedGameController;
class WorkoutSelectorController;

class QUIManager : public engine::Component, public IQUIManager {
public:
    template <class T>
    using R = engine::Ref<T>;
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;

    static inline R<QUIManager> inst;

    static constexpr float kViewFadeSeconds = 0.5f;
    static constexpr float kTabMoveSeconds = 0.2f;
    static constexpr float kPlayButtonFadeSeconds = 1.5f;
    // The sprite labels of the games' pictures, each sprite named by its game id.
    static constexpr const char* kGameCoversLabel = "GameCovers";
    static constexpr const char* kGameInfoCoversLabel = "GameInfoCovers";
    static constexpr const char* kGameSmallIconsLabel = "GameSmallIcons";
    static constexpr const char* kVideoAddressPrefix = "Assets/Videos/";

    // ---- tabs (the camera, canvas, view root, top bar, game-over view and count-down are
    //      IQUIManager's fields: mainCamera, mainCanvas, MainUIParent, TopbarPanelParent,
    //      GameOverParentView, countDownController, OnFinishCountDownIntro) ----
    R<engine::Button> HomeButton, GamesButton, WorkoutsButton, LabButton, SettingsButton;
    Refs<TabButon> TabMenuButtons;  // index = eTabMenu value
    R<engine::Text> tmHome, tmGames, tmSettings;
    Refs<engine::RectTransform> tabViewsParents;  // index = eTabMenu value
    engine::Vec3 viewParentActivePosition{0, 0, 0};
    engine::Vec3 viewParentDeactivePosition{1200, 0, 0};
    eTabMenu tabMenuLastState = eTabMenu::Workouts;
    Refs<engine::ScrollRect> MainUIScrollRectsList, GamesViewScrollRectsList, WorkoutScrollRects, LABScrollRects;
    Refs<engine::GameObject> anonymousPanelParents, memberPanelParents;
    // Message colours of the account dialogs: 0 for a failure, 1 for a success.
    std::array<engine::Color, 2> dialogColors{QShellPalette::danger, QShellPalette::success};
    bool isGameViewSelectorsCreated = false;

    // ---- games view and cards ----
    R<GameSelectorController> bsGameSelector;  // card template
    // 0 to 4: the containers of the main categories; 5: the container of all games.
    Refs<engine::RectTransform> gameScreenCategoriesParents;
    Refs<GameSelectorController> gameViewCreatedGameSelectors;
    std::vector<GameCategoryOrder> GameCategoryParentsList;
    Refs<GamesViewCategoryContainer> GamesViewCategoryContainers;
    Refs<GameCategoryFilterButton> gameCategoryFilterButtons;
    Refs<engine::ScrollRect> GamesViewCategoryScrollRectsList;
    Refs<GameSelectorController> gameViewGamesList;  // cards placed in the scene itself

    // ---- game info, how-to-play and game launch ----
    GameModel selectedGameForInfoViewModel;
    R<engine::GameObject> gameInfoViewParent;
    R<engine::Image> GameInfoViewGameImage;
    R<engine::Text> gameInfoViewName, gameInfoViewDescription, gameInfoHighestScore;
    R<engine::Text> gameInfoViewBestStat, gameInfoViewBestStatDescription;
    R<engine::Button> gameInfoViewBackButton, gameInfoViewPlayButton, gameInfoViewHowToPlayButton;
    R<engine::GameObject> gameInfoViewTagParent;
    R<GameTagController> gameTagInstance;  // tag chip template
    Refs<GameTagController> gameTags;
    std::vector<engine::SpritePtr> gameTagIcons;  // index = eGameSubCategory value
    Refs<engine::Button> didYouEnjoyButtons;
    std::array<engine::SpritePtr, 2> didYouEnjoyButtonSprites;  // 0 not enjoyed, 1 enjoyed
    R<engine::GameObject> howToPlayViewParent;
    R<::HowToPlayViewController> HowToPlayViewController;
    engine::Task<std::shared_ptr<engine::VideoClip>> currentHowToPlayVideoDownloadingTask;

    // ---- home view ----
    R<engine::RectTransform> todayRecommendedGamesParent;
    R<WorkoutSelectorController> suggestedWorkoutController;
    R<engine::GameObject> suggestedWorkoutParent;  // the suggestion's caption and card

    // ---- workouts tab (index = eWorkoutDifficulty value) ----
    Refs<engine::GameObject> workoutViewScrollContainers;
    Refs<engine::RectTransform> workoutViewScrollContentParents;
    Refs<WorkoutCategoryFilterButton> workoutDifficultyControlButtons;
    R<WorkoutSelectorController> workoutSelectorController;  // card template
    Refs<WorkoutSelectorController> workoutViewCreatedWorkoutSelectors;
    std::vector<engine::SpritePtr> WorkoutSelectorImageList;  // index = workoutID
    std::vector<engine::SpritePtr> WorkoutLogoImageList;      // index = workoutID

    // ---- workout landing view ----
    R<engine::GameObject> workoutLandingViewParent;
    R<engine::Text> workoutLandingViewWorkoutName, workoutLandingViewMainCategory, workoutLandingViewLongDescription;
    R<engine::Image> workoutLandingViewLogoImage;
    R<engine::Text> workoutLandingViewNumberOfGames, workoutLandingViewEstimatedPlayTime;
    R<engine::RectTransform> workoutLandingViewIncludedGameIconsParent;
    R<engine::GameObject> workoutLandingViewIncludedGameIconPrefab;  // a frame whose first child is the icon
    Refs<engine::GameObject> workoutLandingViewIconsList;
    R<engine::RectTransform> workoutLandingViewTagParent;
    Refs<GameTagController> workoutLandingViewTagsList;
    R<engine::Button> workoutLandingViewBackButton, workoutLandingViewStartButton;

    // ---- workout info view ----
    R<engine::GameObject> workoutInfoViewParent;
    R<engine::Text> workoutInfoViewWorkoutName;
    R<engine::Image> workoutInfoViewWorkoutLogo;
    R<engine::RectTransform> workoutInfoViewGameIconsParent;
    R<WorkoutInfoViewIncludedGameController> workoutInfoViewIncludedGameIconPrefab;  // row template
    Refs<WorkoutInfoViewIncludedGameController> workoutInfoViewGameIconsList;
    R<engine::Button> workoutInfoViewBackButton, workoutInfoViewContinueButton;
    WorkoutModel selectedWorkoutForInfoViewModel;  // the workout of the landing and info views

    // ---- in-game top bar, exit and the survey ----
    R<engine::Button> TopbarExitGameButton;
    R<engine::Text> TopbarTimerTitle, TopbarTimerText;
    R<engine::GameObject> cancellationSurveyContainer;
    std::string lastCancelledGame;

    // ---- offline panel and the weekly streak report ----
    R<engine::GameObject> offlinePanelParent;
    R<engine::GameObject> steakWeeklyReportContainer;
    R<engine::Text> streakReportText;
    R<engine::Image> streakReportContinueButtonImage;

    // ---- settings view: the list's panels (closed together by gotoSettingsMainView) ----
    Refs<engine::GameObject> settingsPanelParents;
    Refs<engine::Text> settingsOptionsNameInitialText;  // labels of the user's initial
    R<engine::GameObject> accountSettingsPanel, trainingSettingsPanel, reminderPanel, scienceOfQuorvelPanel, aboutUsPanel;
    R<engine::Button> accountSettingsGoBackButton, trainingSettingsGoBackButton, reminderGoBackButton,
        scienceOfQuorvelGoBackButton, aboutUsGoBackButton;
    // The list's entries (bound by registerEventsOfSettingsViewButtons).
    R<engine::Button> accountSettingsButton, trainingSettingsButton, reminderSettingsButton, scienceOfQuorvelButton,
        aboutUsButton, inviteFriendsButton, rateUsButton, signOutButton, signUpButton;
    R<SoundToggleController> settingsSoundToggleController;  // the sound switch (the audio manager's)
    R<engine::Text> settingsVersionText;                      // the social manager's version label

    // ---- account settings ----
    R<engine::Text> accountSettingsChangeNameText, accountSettingsChangeEmailText;
    R<engine::Button> changeNameButton, changeEmailButton, changePasswordButton, deleteAccountButton;
    R<engine::GameObject> changeNamePanel, changeEmailPanel, changePasswordPanel, deleteAccountPanel;
    R<engine::InputField> changeNamePanelChangeNameInputText;
    R<engine::Text> changeNamePanelChangeNamePlaceholderText;
    R<engine::InputField> changeMailPanelCurrentPasswordInputText, changeMailPanelChangeEmailInputText;
    R<engine::Text> changeMailPanelChangeEmailPlaceholderText;
    // Current password, new password, the new password again.
    R<engine::InputField> changePasswordPanelChangePasswordInputText0, changePasswordPanelChangePasswordInputText1,
        changePasswordPanelChangePasswordInputText2;
    R<engine::Text> changePasswordPanelPasswordDoesntMatchWarningText;
    R<engine::Button> changeNameSubmitButton, changeEmailSubmitButton, changePasswordSubmitButton;
    R<engine::Button> changeNameGoBackButton, changeEmailGoBackButton, changePasswordGoBackButton, deleteAccountGoBackButton,
        deleteAccountDeleteButton;
    // Message lines: a box (its colour from dialogColors) with its label.
    R<engine::Image> changeNameDialogContainer, changeMailDialogContainer, changePasswordDialogContainer, deleteAccountDialogContainer;
    R<engine::Text> changeNameDialogText, changeMailDialogText, changePasswordDialogText, deleteAccountDialogText;

    // ---- training settings (the age dropdown's options are the age question's answers, in
    //      order, and the onboarding reads the age group from it; the daily goal's options
    //      are whole numbers; the interests are the skills question's answers) ----
    R<PersonalizationDropdownController> ageDropdown, numberOfGamesTargetDropdown;
    R<PersonalizationQuestionController> interestsController;
    R<engine::Button> trainingSaveButton;
    R<engine::Image> trainingSettingsConfirmationImage;

    // ---- reminders (weekday numbers: Sunday 0 to Saturday 6) ----
    int32_t reminderHour = 12;
    int32_t reminderMinute = 0;
    R<engine::Text> reminderHourText, reminderMinuteText;
    R<engine::Button> reminderHourButton, reminderMinuteButton, reminderSaveButton;
    Refs<ReminderDaySelectorButtonController> reminderDaySelectorArray;  // index = weekday
    R<engine::Image> reminderConfirmationImage;

    // ---- the notification list ----
    R<engine::GameObject> notificationPanel;
    Refs<NotificationPrefabController> createdNotificationPrefabs;  // the rows, in display order
    R<NotificationPrefabController> notificationPrefabInstance;     // row template
    R<engine::RectTransform> notificationPrefabParent;
    Refs<engine::Button> notificationOpenButtons;
    Refs<engine::Image> notificationOpenButtonImages;  // the bells of the buttons that open it
    // 0: every row read, 1: at least one unread.
    std::array<engine::SpritePtr, 2> notificationOpenButtonSprites;
    R<engine::Button> notificationGoBackButton, notificationClearAllButton;
    R<engine::GameObject> notificationEmptyText;  // shown while the list has no row

    // ---- life ----
    QUIManager();
    ~QUIManager() override;
    void awake() override;
    void start() override;
    // Registers the manager as the shell's side of core and of the account manager (the
    // scene builder calls it too, so that what is built after the shell finds it at once).
    void registerSeams();

    // ---- tabs, views and panels ----
    void handleTabMenuClick(eTabMenu tab);
    void setStateOfViewParent(engine::GameObject* parent, bool isActive, bool doNotAnimate) override;
    void setStateOfMainMenu(bool isActive) override;
    void controlUIPanels();
    void closeAllPanelParents();
    // Server milliseconds as the device's local date and time.
    static Kit::KitDateTime::Date calculateDate(int64_t epochMs);
    void handleScrollResetByTabMenuType(eTabMenu tab);
    void resetScrollViewItems(const Refs<engine::ScrollRect>& scrollRects);
    void fireScrollReset(engine::ScrollRect* scrollRect);
    void handleTextOfTabMenu();
    void StartButtonBlinking(engine::Button* button, float max, float min, float duration) override;
    void StopButtonBlinking(engine::Button* button);
    void ShowSelectedLanguage() override;
    // The tab buttons' actions (the Games and Lab buttons run their pre-steps first).
    void onHomeButtonClicked();
    void onGamesButtonClicked();
    void onWorkoutsButtonClicked();
    void onLabButtonClicked();
    void onSettingsButtonClicked();

    // ---- the Lab's ways in (QUIManager_Lab.cpp) ----
    // The Home view's shortcuts: the Lab's performance charts and its game statistics.
    void OnPerformanceScrollClicked();
    void OnStatScrollClicked();

    // ---- the first-snapshot build ----
    void generateGameViewSelectors();
    void GetAddressableIcons();

    // ---- home view ----
    // The cards of the games recommended for a weekday (Sunday 0); a routine that waits
    // for the remote configuration.
    void generateRecommendedGames(int dayIndex);
    // The suggested workout: one drawn among the enabled workouts (none: the card hides).
    void controlSuggestedWorkout();
    void HomeViewGoToLabButtonClicked();

    // ---- workouts tab, workout cards, landing and info views ----
    void generateWorkoutSelectors();
    // Refreshes the cards' last-played labels against the server's time.
    void setWorkoutLastPlayedState();
    void onChangeWorkoutDifficultyButtonClicked(int index);
    void OnWorkoutCasualScrollClicked();
    void OnWorkoutAdvancedScrollClicked();
    void activateWorkoutLandingViewModel(const WorkoutModel& model);
    void persistWorkoutLandingViewWithWorkoutModel(const WorkoutModel& model);
    void startWorkoutInfoViewFromWorkoutLandingViewComponent();
    void activateWorkoutInfoViewModel(const WorkoutModel& model);
    void persistWorkoutInfoViewWithWorkoutModel(const WorkoutModel& model);
    // The game's small icon (sprite label "GameSmallIcons", loaded whole for each call) into
    // the image, when the image still exists then.
    void SetSmallIconAddressable(const GameModel& model, engine::Image* image);

    // ---- games view and cards ----
    void generateGameSelectors(Refs<GameSelectorController>& cards, const Refs<engine::RectTransform>& parents);
    void filterCategory(eGameCategoryFilterType filterType);
    void resetGamesActivateStatus();
    void StartRandomGameButtonClicked();
    void startRandomGame();
    void startSelectedGame(const std::string& gameId);

    // ---- game info, how-to-play and game launch ----
    void activateGameInfoViewModel(const GameModel& model);
    void persistGameInfoViewWithGameModel(const GameModel& model);
    void loadGameInfoImageAddressable(const GameModel& model);
    void persistGameTagsFromGameViewModel(const GameModel& model);
    void UpdateDidYouEnjoyPanels(const std::string& gameId);
    engine::Task<void> OnEnjoyedThisGameButtonClicked(engine::Button* button);
    void startGameFromInfoViewComponent();
    void activateHowToPlayView(const GameModel& model);
    void persistHowToPlayViewModelAddressable(const GameModel& model);
    void startGameFromHowToPlayViewComponent();
    // Disables the button, sets its image to 0.1 and fades it to 1 over 1.5 s (in-sine),
    // enabling it again at the end.
    static void fadeInPlayButton(engine::Button* button);

    // ---- in-game top bar, exit, survey and the returns from the game-over view ----
    void SetInGameTopbarTimerText(const std::string& text) override;
    void SetInGameTopbarTimerStatus(bool isVisible) override;
    void onGameExitClick();
    void onCancellationSurveyAnswered(int index);
    void OnDisplayGameOverView() override;
    void OnReturnToHomeScreen() override;
    void OnGameOverCheckOutLabButtonClicked();
    void OnReturnWorkoutInfoView(int score) override;

    // ---- offline panel and small pieces ----
    void ControlOfflinePanel(bool isActive);
    void StartOfflineGame(const std::string& gameId);
    void ReconnectButtonClicked();
    void onCloseStreakReportClicked();
    // The weekly streak report of a week that ended with `days` goal days (more than 2).
    void showStreakReport(int days);

    // ---- settings view ----
    // Closes every panel of the settings list at once.
    void gotoSettingsMainView();
    // Account settings; for an anonymous user the sign-in panel in linking mode instead.
    void accountSettingsButtonClicked();
    // The account settings' name and e-mail labels and the placeholders of their inputs.
    void fillAccountSettingsTexts();
    void trainingSettingsButtonClicked();
    void reminderSettingsButtonClicked();
    void scienceOfQuorvelButtonClicked();
    void aboutUsButtonClicked();
    void inviteFriendsButtonClicked();
    void inviteFriendsClicked();
    void rateUsClickedButtonClicked();
    void rateUsClicked();
    void signOutButtonClicked();
    // Home shortcuts: the Settings tab with account settings or the reminder panel.
    void OnSignUpScrollClicked();
    void OnReminderScrollClicked();
    // The streak bar's and the Lab's way to a settings panel: the list closed, the panel
    // shown, then the Settings tab.
    void openSettingsPanel(engine::GameObject* panel);
    // Every initial label shows the first character of the signed-in user's display name
    // (Q, logged, when there is none).
    void setSettingsOptionsNameInitialTexts();
    // The flows of the three change panels' submit buttons and of the deletion panel.
    engine::Task<void> changeUsername();
    engine::Task<void> changeEmail();
    engine::Task<void> changePassword();
    engine::Task<void> deleteAccount();
    // Training settings: filled from the stored values (once, at the first snapshot) and saved.
    void controlTrainingUI();
    void saveTraining();

    // ---- reminders ----
    // Fills the panel from the stored days and time, then the training settings.
    void controlReminderUI();
    void controlReminderHour();
    void controlReminderMinute();
    // The save: the server's now, the day offsets, the stored days and time, then saveReminder.
    engine::Task<void> calculateReminder();
    // Schedules a weekly notification per offset (days from the date of `now`, at the chosen
    // time) and shows the confirmation.
    void saveReminder(const std::vector<int>& offsets, Kit::KitDateTime::Date now);
    // The day offset of weekday i from now (weekday w, time H:M) for the chosen time.
    static int reminderDayOffset(int i, int w, int H, int M, int hour, int minute);
    // The fire time `offset` days after the date of `now` at hour:minute (calendar days).
    static Kit::KitDateTime::Date reminderFireTime(Kit::KitDateTime::Date now, int offset, int hour, int minute);

    // ---- the notification list ----
    void updateNotificationPanel();
    void controlNotificationOpenButtons();
    void OnNotificationOpenButtonClicked();
    void OnNotificationGoBackButtonClicked();
    // Removes every listed notification; the list is rebuilt once the removals are stored
    // and the cached node no longer holds them.
    void OnNotificationClearAllButtonClicked();
    // The longest title or body a row shows (code points).
    static constexpr size_t kNotificationTextLimit = 200;

    // ---- the account manager's view of the shell ----
    // Whether a start without a stored user shows the sign-in panel: the onboarding is behind
    // the user (its last step, or a member's sign-in from the welcome view).
    bool CheckIfWholeOnboardingCompleted() const;
    void SetUserRegisteredBadgeEarned();
    void ResetAllBadges();

    // The weekday (Sunday 0) of the server time the first-snapshot build ran with; -1
    // before it.
    int firstSnapshotWeekday() const { return firstSnapshotWeekday_; }

private:
    class AuthShell;

    // Start steps.
    void setListenersOfTabMenuButtons();
    void registerGameInfoViewButtons();
    void registerTopbarButtons();
    void registerEventsOfWorkoutLandingViewButtons();
    void registerEventsOfWorkoutInfoViewButtons();
    void makeWorkoutPictures();
    void registerGameOverReturns();
    void registerSnapshotHandlers();
    void registerUserLoggedHandlers();
    void registerEventsOfSettingsViewButtons();
    void registerEventsOfAccountSettingsButtons();
    void bindAccountSettingsButtons();
    engine::Routine clearAllNotifications(std::vector<std::string> keys, std::vector<engine::Task<void>> removals);
    // Shows a message line: the box in dialogColors' failure (0) or success (1) colour.
    void showSettingsDialog(engine::Image* box, engine::Text* label, const std::string& message, bool isPositive);
    // The image made transparent and shown, faded in over 2 s, then hidden with the panel.
    void showConfirmation(engine::Image* image, engine::GameObject* panel);
    // 2 s after a change succeeded: the objects hidden at once, then the event.
    // Re-authenticates with the account's e-mail and the password, then runs the change;
    // each failure shows its line on the panel's message line. True once the change completed.
    engine::Task<bool> reauthenticatedChange(std::string password,
                                             std::function<engine::Task<QAuthChangeResult>(QAuthManager&)> change,
                                             engine::Ref<engine::Image> box, engine::Ref<engine::Text> line);
    void closeAfterChange(std::vector<engine::Ref<engine::GameObject>> objects, eFireAccountSettingsEventType event);

    engine::Routine buildFromFirstSnapshot();
    engine::Routine recommendedGames(int dayIndex);
    engine::Routine workoutLastPlayedState();
    void onWorkoutContinueClicked();
    engine::Routine scrollReset(engine::Ref<engine::ScrollRect> scrollRect);
    void setTabButtonStates(eTabMenu tab);
    void placeTabViews(eTabMenu tab);
    bool isCatalogueReady() const;
    // A card of a catalogue game under parent, at its origin, filled and opening the game's
    // info view.
    GameSelectorController* makeGameCard(engine::RectTransform* parent, const GameModel& game);
    // A tag chip of a sub-category (caption and icon) under parent.
    GameTagController* makeTagChip(engine::GameObject* parent, eGameSubCategory sub);
    // Takes an object made for a view out of its layout at once; it is gone at the frame's end.
    static void destroyMade(engine::GameObject* go);
    // The milliseconds of a completed server-time read; none, with the reason, when the
    // read failed or its text is not a whole number.
    static std::optional<int64_t> serverMsOf(const engine::Task<std::string>& time, std::string& failure);
    // Server milliseconds as stored (decimal text); none when the text is not a whole number.
    static std::optional<int64_t> parseServerMs(const std::string& text);

    std::unique_ptr<AuthShell> authShell_;
    engine::EventHandle snapshotBuildHandle_ = 0;
    engine::EventHandle userLoggedHandle_ = 0;
    engine::EventHandle offlineHandle_ = 0;
    engine::EventHandle reminderFillHandle_ = 0;
    engine::EventHandle notificationFillHandle_ = 0;
    engine::EventHandle accountButtonsHandle_ = 0;
    bool accountButtonsBound_ = false;
    bool reminderFilled_ = false;
    bool notificationListFilled_ = false;
    bool deletionRunning_ = false;
    int firstSnapshotWeekday_ = -1;
    unsigned snapshotCount_ = 0;  // snapshots seen since start
    bool started_ = false;
};
