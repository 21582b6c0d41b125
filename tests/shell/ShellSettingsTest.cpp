// The settings view on the whole app: account settings (the guest's way to the sign-in
// panel, the name, e-mail and password changes, deletion), the user's initial and the
// training settings.
#include <string>
#include <vector>

#include "cloud/auth/QAuthManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"
#include "core/audio/SoundToggleController.h"
#include "services/auth/EmbeddedAuthService.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/progress/QStreakManager.h"
#include "shell/settings/QSettingsText.h"
#include "shell/settings/ReminderDaySelectorButtonController.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Works the settings view as a guest or as a registered member and compares three things after an
// action: what is shown, what the database and account service hold, and which events and log
// lines appeared. A change panel is filled, submitted through its button, given frames for the
// service's answer, and then given about two seconds to close and send its event. Stored training
// values are read into the controls at the first build only, so the test of that restarts the app.
// The log is searched for typed passwords, which therefore need texts that occur nowhere else.
constexpr const char* kEmail = "ada@example.com";
constexpr const char* kPassword = "correct horse 1";

class ShellSettingsTest : public qtest::ShellHarness {
protected:
    // Gives the tests access to failNext(), which only the embedded service offers. With another
    // service registered the cast would give null.
    std::shared_ptr<services::EmbeddedAuthService> accounts() const {
        return std::dynamic_pointer_cast<services::EmbeddedAuthService>(services::Backends::get<services::AuthService>());
    }
    // A registered member, with the registration badge's pop-up closed.
    bool startAsMember(const std::string& name = "Ada") {
        // The order matters and the chain stops at the first failure: the views are built after
        // registration, and the pop-up can be closed only once it has come.
        return registerMember(kEmail, kPassword, name) && waitForFirstBuild() && closeBadgePopUp(240);
    }
    int settingsEvents(const std::string& part) const {
        int n = 0;
        // Matches any part of an event's text, so "settings_view_events" counts every event of
        // that name whatever its action. A longer part narrows it to one action.
        for (const auto& e : analyticsEvents()) n += e.find(part) != std::string::npos;
        return n;
    }
    // False also when the object is missing or a parent is hidden, so a dialog inside a closed
    // panel counts as not shown. A negative check therefore does not prove that the object exists.
    static bool shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool shown(Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // A missing text reads as an empty string, so a comparison with a real text fails instead of
    // crashing.
    static std::string textOf(const Ref<Text>& t) { return t ? t->text() : std::string(); }
    // Opens account settings as a member and a change panel, then submits it.
    void openAccountSettings() {
        ui()->onSettingsButtonClicked();
        ui()->accountSettingsButtonClicked();
        advance(1.5);  // the tab's slide and the panel's fade
    }
    // Counts frames, to let service answers and snapshots come in; advance() is used where an
    // animation or a delay in seconds has to pass.
    void settle(int frames = 30) { step(frames); }
    // Every password input of the change panels, with whether it is empty.
    std::vector<InputField*> passwordInputs() const {
        // The pointers are borrowed from the current UI manager, so the list is fetched anew for
        // each check and not kept across a restart.
        return {ui()->changeMailPanelCurrentPasswordInputText.get(), ui()->changePasswordPanelChangePasswordInputText0.get(),
                ui()->changePasswordPanelChangePasswordInputText1.get(), ui()->changePasswordPanelChangePasswordInputText2.get()};
    }
    // Holds after a refused attempt as well as after a successful one: a typed password must not
    // stay in its field.
    void expectPasswordsMaskedAndEmpty() const {
        for (InputField* f : passwordInputs()) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->contentType, ContentType::Password);
            EXPECT_TRUE(f->text().empty());
        }
    }
};

TEST_F(ShellSettingsTest, AGuestGetsTheSignInPanelInLinkingModeAndAMemberSeesTheirAccount) {
    ASSERT_TRUE(startSignedIn());
    ui()->onSettingsButtonClicked();
    ui()->accountSettingsButtonClicked();
    advance(0.6);
    EXPECT_TRUE(signInPanelShown());
    EXPECT_TRUE(auth()->isAccountMergingActive);
    EXPECT_FALSE(shown(ui()->accountSettingsPanel));
    // The event belongs to opening the member's panel, which sends one; a guest who is led to the
    // sign-in panel sends none.
    EXPECT_EQ(settingsEvents("settings_view_events"), 0);
    // The guest's card, not the member's, heads the list.
    EXPECT_TRUE(shown(object("AnonymousAccount")));
    EXPECT_EQ(object("MemberAccount"), nullptr);
}

TEST_F(ShellSettingsTest, AMembersAccountSettingsShowTheNameAndEMail) {
    // The name carries markup on purpose: it has to appear letter by letter, with the tags
    // visible.
    ASSERT_TRUE(startAsMember("Ada <b>L</b>"));
    openAccountSettings();
    EXPECT_TRUE(shown(ui()->accountSettingsPanel));
    EXPECT_EQ(textOf(ui()->accountSettingsChangeNameText), "Ada <b>L</b>");
    EXPECT_FALSE(ui()->accountSettingsChangeNameText->supportRichText());
    EXPECT_EQ(textOf(ui()->accountSettingsChangeEmailText), kEmail);
    EXPECT_EQ(textOf(ui()->changeMailPanelChangeEmailPlaceholderText), kEmail);
    EXPECT_EQ(settingsEvents("settings_view_events"), 1);
    EXPECT_TRUE(shown(object("MemberAccount")));
}

TEST_F(ShellSettingsTest, ChangingTheName) {
    ASSERT_TRUE(startAsMember());
    openAccountSettings();
    QUIManager* m = ui();
    ASSERT_TRUE(tapObject("ChangeNameButton"));
    advance(0.6);
    ASSERT_TRUE(shown(m->changeNamePanel));

    // Empty input: the failure line, no call.
    m->changeNameSubmitButton->onClick.raise();
    settle();
    EXPECT_EQ(textOf(m->changeNameDialogText), "Username can not be empty.");
    EXPECT_EQ(m->changeNameDialogContainer->color(), m->dialogColors[0]);

    // Refused by the service.
    accounts()->failNext(services::AuthOperation::UpdateDisplayName, services::AuthErrorCode::NetworkRequestFailed);
    m->changeNamePanelChangeNameInputText->setText("Grace");
    m->changeNameSubmitButton->onClick.raise();
    settle();
    EXPECT_EQ(textOf(m->changeNameDialogText), "Something went wrong, try again");
    // The stored name is still the old one, so the node may be written only after the account
    // service has accepted the change.
    EXPECT_EQ(serverValue(userPath("userName")).value(), "Ada");

    // Changed: the node, the success line, then 2 s later everything closed and the event.
    m->changeNamePanelChangeNameInputText->setText("Grace");
    m->changeNameSubmitButton->onClick.raise();
    settle();
    EXPECT_EQ(textOf(m->changeNameDialogText), "Username successfully changed.");
    EXPECT_EQ(m->changeNameDialogContainer->color(), m->dialogColors[1]);
    EXPECT_EQ(serverValue(userPath("userName")).value(), "Grace");
    // The event comes with the closing of the panel, not with the success line, so it is not there
    // yet.
    EXPECT_EQ(settingsEvents("account_settings_save_username"), 0);
    // Two checks enclose the delay: still open after 1.5 s, closed after 0.7 s more.
    advance(1.5);
    EXPECT_TRUE(shown(m->changeNamePanel));
    advance(0.7);
    EXPECT_FALSE(shown(m->changeNamePanel));
    EXPECT_FALSE(shown(m->accountSettingsPanel));
    EXPECT_FALSE(shown(m->changeNameDialogContainer.get()));
    // Counts every event of this panel, so the empty and the refused attempt must not have sent
    // one either.
    EXPECT_EQ(settingsEvents("account_settings_panel|AccountSettingsPanel|"), 1);
}

TEST_F(ShellSettingsTest, ChangingTheEMail) {
    ASSERT_TRUE(startAsMember());
    openAccountSettings();
    QUIManager* m = ui();
    // Both fields are filled again for each attempt, since the password field is emptied by every
    // submit, whether it succeeds or not.
    auto submit = [&](const std::string& password, const std::string& email) {
        m->changeMailPanelCurrentPasswordInputText->setText(password);
        m->changeMailPanelChangeEmailInputText->setText(email);
        m->changeEmailSubmitButton->onClick.raise();
        settle();
        EXPECT_TRUE(m->changeMailPanelCurrentPasswordInputText->text().empty());
    };

    submit("wrong password", "grace@example.com");
    EXPECT_EQ(textOf(m->changeMailDialogText), "Wrong password");
    // The log says that the check failed but not what was typed. The lower-case text searched for
    // next is the password itself, not the dialog's "Wrong password".
    EXPECT_TRUE(logged("reauth failed"));
    EXPECT_FALSE(logged("wrong password"));

    // The service's refusal, with its own text after the prefix.
    submit(kPassword, "not an address");
    // rfind with position 0 tests for a prefix. "Error: " has seven characters, so a size above 7
    // means that the service's own text follows.
    EXPECT_EQ(textOf(m->changeMailDialogText).rfind("Error: ", 0), 0u);
    EXPECT_GT(textOf(m->changeMailDialogText).size(), 7u);

    // A cancelled change fails and writes nothing.
    accounts()->failNext(services::AuthOperation::UpdateEmail, services::AuthErrorCode::Cancelled);
    submit(kPassword, "grace@example.com");
    EXPECT_EQ(textOf(m->changeMailDialogText), "Something went wrong, try again");
    EXPECT_EQ(serverValue(userPath("email")).value(), kEmail);

    submit(kPassword, "grace@example.com");
    EXPECT_EQ(textOf(m->changeMailDialogText), "Mail successfully changed.");
    EXPECT_EQ(serverValue(userPath("email")).value(), "grace@example.com");
    // The address lives in two places, the database node and the signed-in user, and both have to
    // follow the change.
    EXPECT_EQ(auth()->currentUser->email, "grace@example.com");
    advance(2.1);
    EXPECT_FALSE(shown(m->accountSettingsPanel));
    // One event after four attempts: the three that failed sent none.
    EXPECT_EQ(settingsEvents("account_settings_save_mail"), 1);
    expectPasswordsMaskedAndEmpty();
    EXPECT_FALSE(logged(kPassword));
}

TEST_F(ShellSettingsTest, ChangingThePassword) {
    ASSERT_TRUE(startAsMember());
    openAccountSettings();
    QUIManager* m = ui();
    m->changePasswordButton->onClick.raise();
    advance(0.6);
    // The checks for masked and empty fields sit inside the helper, so they run after each of the
    // attempts below.
    auto submit = [&](const std::string& current, const std::string& next, const std::string& again) {
        m->changePasswordPanelChangePasswordInputText0->setText(current);
        m->changePasswordPanelChangePasswordInputText1->setText(next);
        m->changePasswordPanelChangePasswordInputText2->setText(again);
        m->changePasswordSubmitButton->onClick.raise();
        settle();
        expectPasswordsMaskedAndEmpty();
    };

    // Two different new passwords: only the warning, no call.
    submit(kPassword, "new password 1", "new password 2");
    EXPECT_TRUE(shown(m->changePasswordPanelPasswordDoesntMatchWarningText.get()));
    EXPECT_EQ(textOf(m->changePasswordPanelPasswordDoesntMatchWarningText), "Passwords do not match.");
    EXPECT_FALSE(shown(m->changePasswordDialogContainer.get()));
    EXPECT_FALSE(logged("reauth failed"));

    submit("wrong password", "new password 1", "new password 1");
    // The warning left by the mismatch has to disappear on the next submit, even though that one
    // fails for another reason.
    EXPECT_FALSE(shown(m->changePasswordPanelPasswordDoesntMatchWarningText.get()));
    EXPECT_EQ(textOf(m->changePasswordDialogText), "Wrong password");

    submit(kPassword, "new password 1", "new password 1");
    EXPECT_EQ(textOf(m->changePasswordDialogText), "Password successfully changed.");
    advance(2.1);
    EXPECT_FALSE(shown(m->accountSettingsPanel));
    EXPECT_EQ(settingsEvents("account_settings_save_password"), 1);
    // The new password is the account's.
    auto reauth = auth()->reAuthUser(kEmail, "new password 1");
    ASSERT_TRUE(stepUntil([&] { return reauth.isCompleted(); }));
    // The result is read only when the task has succeeded; a task can also complete by failing.
    EXPECT_TRUE(reauth.isSucceeded() && reauth.result());
    EXPECT_FALSE(logged("new password 1"));
}

TEST_F(ShellSettingsTest, DeletingTheAccount) {
    ASSERT_TRUE(startAsMember());
    // The id is copied while the user is still signed in, because the node has to be looked up
    // after the account is gone.
    const std::string user = uid();
    openAccountSettings();
    ASSERT_TRUE(tapObject("DeleteAccountButton"));
    advance(0.6);
    ASSERT_TRUE(shown(ui()->deleteAccountPanel));
    ASSERT_TRUE(tapObject("DeleteAccountDeleteButton"));
    // The current user becoming empty marks the end of the deletion; the frames after it leave
    // time for the panels to close.
    ASSERT_TRUE(stepUntil([&] { return !auth()->currentUser.has_value(); }));
    settle();
    EXPECT_FALSE(serverValue("users/" + user).exists());
    EXPECT_FALSE(shown(ui()->deleteAccountPanel));
    EXPECT_FALSE(shown(ui()->accountSettingsPanel));
}

TEST_F(ShellSettingsTest, TheInitialIsTheNamesFirstCharacter) {
    struct Case {
        std::string name;
        std::optional<std::string> initial;
    };
    // Works on UTF-8 code points, not bytes: "\xc3\x89" is one character of two bytes, and the
    // third name starts with one of four. An empty name, a lead byte without its follower and a
    // stray continuation byte give no initial. The last literal is split because a, b and c are
    // hex digits and would be read as part of the escape.
    const std::vector<Case> cases{{"Ada", "A"},           {"\xc3\x89mile", "\xc3\x89"},
                                  {"\xf0\x9f\x98\x80x", "\xf0\x9f\x98\x80"}, {"", std::nullopt},
                                  {"\xc3", std::nullopt}, {"\x80" "abc", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(QSettingsText::firstCodePoint(c.name), c.initial) << c.name;
    // Two code points are three bytes here, one for the a and two for the accented letter, so
    // cutting by bytes would split the letter.
    EXPECT_EQ(QSettingsText::cutToCodePoints("a\xc3\xa9" "b", 2), "a\xc3\xa9");

    ASSERT_TRUE(startAsMember("\xc3\x89mile"));
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(ui()->settingsOptionsNameInitialText.empty());
    for (const auto& t : ui()->settingsOptionsNameInitialText) EXPECT_EQ(textOf(t), "\xc3\x89");
    EXPECT_FALSE(logged("NAME INITIAL ERROR"));
}

TEST_F(ShellSettingsTest, AGuestWithoutANameGetsQAndTheLogLine) {
    ASSERT_TRUE(startSignedIn());
    for (const auto& t : ui()->settingsOptionsNameInitialText) EXPECT_EQ(textOf(t), "Q");
    EXPECT_TRUE(logged("NAME INITIAL ERROR"));
}

TEST_F(ShellSettingsTest, TrainingSettingsAreFilledOnceFromTheStoredValues) {
    ASSERT_TRUE(startSignedIn());
    // Nothing chosen yet ("-1"): the dropdowns stay as built.
    EXPECT_EQ(ui()->ageDropdown->dd->value(), -1);
    auto age = rdb()->saveAgeGroup("35-44");
    auto goal = rdb()->saveNumberOfGamesTargetStreakAsync(7);
    auto interests = rdb()->saveInterests({'4', 'a', '9', '1'});
    // The three writes run side by side, and all have to be complete before the restart, or the
    // new start might read old values.
    ASSERT_TRUE(stepUntil([&] { return age.isCompleted() && goal.isCompleted() && interests.isCompleted(); }));
    settle();
    // Filled once: later snapshots change nothing.
    EXPECT_EQ(ui()->ageDropdown->dd->value(), -1);

    restart();
    ASSERT_TRUE(signInAnonymously() && waitForFirstBuild());
    // The restart replaces the UI manager, so the pointer is taken only now.
    QUIManager* m = ui();
    EXPECT_EQ(m->ageDropdown->optionText(m->ageDropdown->dd->value()), "35-44");
    EXPECT_EQ(m->numberOfGamesTargetDropdown->optionText(m->numberOfGamesTargetDropdown->dd->value()), "7");
    // Bad characters are skipped; the stored form stays.
    EXPECT_EQ(m->interestsController->selectedOptionIndexes, (std::vector<char>{'1', '4'}));
    // Of '4', 'a', '9' and '1' only 4 and 1 are taken over, and they come out in ascending order,
    // while the stored list keeps its own order and its bad entries.
    EXPECT_EQ(rdb()->retrieveInterests(), (std::vector<char>{'4', 'a', '9', '1'}));
}

TEST_F(ShellSettingsTest, SavingTrainingSettings) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    m->onSettingsButtonClicked();
    m->trainingSettingsButtonClicked();
    advance(0.6);
    EXPECT_EQ(settingsEvents("settings_view_events"), 1);
    m->ageDropdown->dd->setValue(1);
    m->numberOfGamesTargetDropdown->dd->setValue(2);  // "3"
    // Interests are kept as digit characters, not numbers, so '0' is a choice and not an end mark.
    m->interestsController->setOptionsSelected({'0', '5'});
    m->trainingSaveButton->onClick.raise();
    settle(5);
    EXPECT_TRUE(shown(m->trainingSettingsConfirmationImage.get()));
    // Five frames after the save the image is active but still fading in, so its alpha is low. A
    // longer wait here would miss that.
    EXPECT_LT(m->trainingSettingsConfirmationImage->color().a, 0.5f);
    settle(60);
    EXPECT_EQ(rdb()->retrieveAgeGroup(), m->ageDropdown->optionText(1));
    EXPECT_EQ(rdb()->retrieveNumberOfGamesTarget(), "3");
    EXPECT_EQ(rdb()->retrieveInterests(), (std::vector<char>{'0', '5'}));
    EXPECT_EQ(settingsEvents("training_settings_save_clicked"), 1);
    // The streaks play to the new goal from the next snapshot on.
    QStreakManager* streaks = QManagers::QSTRK.get();
    ASSERT_NE(streaks, nullptr);
    // The new goal reaches the streaks with a later snapshot, so the test waits for it instead of
    // reading it directly after the save.
    EXPECT_TRUE(stepUntil([&] { return streaks->target == 3; }));
    advance(2.1);
    EXPECT_FALSE(shown(m->trainingSettingsConfirmationImage.get()));
    EXPECT_FALSE(shown(m->trainingSettingsPanel));
}

TEST_F(ShellSettingsTest, ShortcutsOpenTheirPanelOnTheSettingsTab) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    // The Home view's reminder card.
    m->onHomeButtonClicked();
    advance(1.5);
    GameObject* reminderCard = object("HomeReminderButton");
    ASSERT_NE(reminderCard, nullptr);
    reminderCard->getComponent<Button>()->onClick.raise();
    advance(0.6);
    // The card sits on the Home view but its panel belongs to the settings, so the shortcut has to
    // switch the tab as well as open the panel.
    EXPECT_EQ(m->tabMenuLastState, eTabMenu::Settings);
    EXPECT_TRUE(shown(m->reminderPanel));
    // Another shortcut closes what was open first.
    if (QStreakManager* streaks = QManagers::QSTRK.get()) streaks->editGoalButtonClicked();
    advance(0.6);
    // The edit-goal call leads to the training panel; the reminder panel, which was never closed
    // by the test, has to be gone by then.
    EXPECT_FALSE(shown(m->reminderPanel));
    EXPECT_TRUE(shown(m->trainingSettingsPanel));
    // The Home view's guest card.
    m->onHomeButtonClicked();
    advance(1.5);
    ASSERT_TRUE(tapObject("AnonymousWelcome"));
    advance(0.6);
    EXPECT_EQ(m->tabMenuLastState, eTabMenu::Settings);
    EXPECT_FALSE(shown(m->trainingSettingsPanel));
    EXPECT_TRUE(signInPanelShown());
}

TEST_F(ShellSettingsTest, TheListsSoundSwitchLinksVersionAndActions) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    m->onSettingsButtonClicked();
    advance(1.5);
    EXPECT_EQ(textOf(Ref<Text>(object("VersionText")->getComponent<Text>())), Application::version);

    // The switch silences the app and back.
    ASSERT_TRUE(tapObject("SoundToggle"));
    advance(0.6);
    EXPECT_FALSE(m->settingsSoundToggleController->IsSoundOn());
    // An exact comparison is fine for 0 and 1, which a float holds without rounding.
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(textOf(m->settingsSoundToggleController->onOffText), "OFF");
    EXPECT_EQ(analyticsCount("account_settings_panel|AccountSettingsPanel|account_settings_sound"), 1);
    ASSERT_TRUE(tapObject("SoundToggle"));
    advance(0.6);
    EXPECT_EQ(AudioListener::volume(), 1.0f);

    // Both histories are static and may hold entries from earlier in the run, so the sizes are
    // noted first and only the growth is checked.
    const size_t shared = ShareSheet::history().size();
    const size_t opened = UrlOpener::opened().size();
    m->inviteFriendsButton->onClick.raise();
    m->rateUsButton->onClick.raise();
    object("InstagramButton")->getComponent<Button>()->onClick.raise();
    step(3);
    EXPECT_EQ(ShareSheet::history().size(), shared + 1);
    EXPECT_GE(UrlOpener::opened().size(), opened + 2);
    // The sound switch does not count here, since its events go under account_settings_panel.
    EXPECT_EQ(settingsEvents("settings_view_events"), 2);

    // The science and about panels open and close.
    m->scienceOfQuorvelButtonClicked();
    advance(0.6);
    EXPECT_TRUE(shown(m->scienceOfQuorvelPanel));
    m->scienceOfQuorvelGoBackButton->onClick.raise();
    advance(0.6);
    EXPECT_FALSE(shown(m->scienceOfQuorvelPanel));
    m->aboutUsButtonClicked();
    advance(0.6);
    EXPECT_TRUE(shown(m->aboutUsPanel));
    m->gotoSettingsMainView();
    // Checked without advancing time: returning to the main view hides the panel at once, whereas
    // the go-back button above is given 0.6 s.
    EXPECT_FALSE(shown(m->aboutUsPanel));
}

TEST_F(ShellSettingsTest, SigningOutBringsTheSignInPanelAndHome) {
    ASSERT_TRUE(startAsMember());
    ui()->onSettingsButtonClicked();
    advance(1.5);
    ui()->signOutButton->onClick.raise();  // at the end of the list, below the screen
    // Waits for both conditions together, so it does not matter whether the panel appears before
    // or after the user is cleared.
    ASSERT_TRUE(stepUntil([&] { return signInPanelShown() && !auth()->currentUser.has_value(); }));
    advance(0.5);
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Home);
}

TEST_F(ShellSettingsTest, RegisteringFromAccountSettingsLinksTheGuestAccount) {
    ASSERT_TRUE(startSignedIn());
    // Kept for comparison: linking turns the guest into a member under the same id, so data stored
    // under that id stays reachable. A newly created account would have another one.
    const std::string guest = uid();
    ui()->onSettingsButtonClicked();
    advance(1.5);
    ASSERT_TRUE(tapObject("SignUpButton"));
    advance(0.6);
    ASSERT_TRUE(signInPanelShown());
    // The mode has to be on before registering, as it is what makes the registration join the
    // guest's account.
    ASSERT_TRUE(auth()->isAccountMergingActive);
    ASSERT_TRUE(registerMember(kEmail, kPassword, "Linus"));
    step(30);
    EXPECT_EQ(uid(), guest);
    EXPECT_FALSE(auth()->currentUser->isAnonymous);
    EXPECT_TRUE(stepUntil([] { return badgePopUpShown(); }, 240));
    EXPECT_TRUE(shown(object("MemberAccount")));
    EXPECT_EQ(object("AnonymousAccount"), nullptr);
    // The initials follow the new name in the running app, without a restart.
    for (const auto& t : ui()->settingsOptionsNameInitialText) EXPECT_EQ(textOf(t), "L");
}

TEST_F(ShellSettingsTest, ADailyGoalThatIsNotAWholeNumberIsNotSaved) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    Dropdown* goal = m->numberOfGamesTargetDropdown->dd.get();
    goal->addOptions({"many"});
    // addOptions() appends, so the last index is the added text: with n options before, it is n.
    goal->setValue(static_cast<int>(goal->options().size()) - 1);
    m->saveTraining();
    step(20);
    EXPECT_TRUE(logged("is not a whole number"));
    // The refused text leaves the goal at "5", the value that a user who has saved none gets.
    EXPECT_EQ(rdb()->retrieveNumberOfGamesTarget(), "5");
}

} // namespace
