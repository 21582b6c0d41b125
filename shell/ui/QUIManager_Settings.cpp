// QUIManager: the settings view. Its list and the panels behind it (account settings with
// the name, e-mail and password changes and the deletion, training settings, the science
// and about panels), invite friends, rate us, sign-out, the Home shortcuts into it and the
// user's initial.
#include <charconv>

#include "cloud/analytics/QEventManager.h"
#include "cloud/auth/QAuthAwait.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/services/QShareManager.h"
#include "cloud/services/QSocialManager.h"
#include "core/QManagers.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/settings/QSettingsText.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// Runs the settings view: wires its buttons, opens and closes its panels and carries out the
// changes made in them. A click handler reaches the manager through a Ref, so one that outlives it
// does nothing. The account flows are coroutines that ask the auth manager first, show the outcome
// in their panel's message line, and on success close their panels after a short delay; the e-mail
// and password flows share one re-authentication step. The training settings are filled from the
// database layer and saved back to it, and their confirmation image is the one the reminder panel
// uses too.
constexpr float kConfirmationSeconds = 2.0f;
// Long enough for the success message to be read before the panels close.
constexpr float kChangeCloseSeconds = 2.0f;
constexpr const char* kSomethingWentWrong = "Something went wrong, try again";
constexpr const char* kWrongPassword = "Wrong password";
constexpr const char* kNameInitialFallback = "Q";

void settingsEvent(eFireSettingsBaseEventType e) {
    if (QEventManager* events = QManagers::QEVM.get()) events->FireSettingsViewEvent(e);
}

void setActive(GameObject* go, bool on) {
    if (go) go->setActive(on);
}

GameObject* objectOf(Component* c) { return c ? c->gameObject() : nullptr; }

// A missing field reads as empty text, so callers need no null check of their own.
std::string textOf(const Ref<InputField>& field) {
    InputField* f = field.get();
    return f ? f->text() : std::string();
}

void clear(const Ref<InputField>& field) {
    if (InputField* f = field.get()) f->setText("");
}

// The outcome of an awaited account change, a failure of the call itself included.
QAuthChangeResult changeOutcome(const Task<QAuthChangeResult>& t) {
    // The result is read only when the task has not faulted. A fault becomes a Failed outcome with
    // a copy of the error, so callers have one type to check.
    if (!t.isFaulted()) return t.result();
    return QAuthChangeResult{QAuthChangeResult::Status::Failed, *t.error()};
}

} // namespace

// ---- wiring ----

void QUIManager::registerEventsOfSettingsViewButtons() {
    // 1. The account settings' buttons are bound at the first snapshot.
    registerEventsOfAccountSettingsButtons();
    // 2. Each back button fades its panel out.
    Ref<QUIManager> self(this);
    // Takes a pointer to the member instead of the panel itself, so the panel is looked up at the
    // click and not at the wiring. One helper thus serves all the back buttons, and an absent
    // button is skipped.
    auto back = [this, self](const R<Button>& button, R<GameObject> QUIManager::*panel) {
        if (Button* b = button.get())
            b->onClick.add(this, [self, panel] { self.with([panel](QUIManager& m) { m.setStateOfViewParent((m.*panel).get(), false, false); }); });
    };
    back(accountSettingsGoBackButton, &QUIManager::accountSettingsPanel);
    back(trainingSettingsGoBackButton, &QUIManager::trainingSettingsPanel);
    back(reminderGoBackButton, &QUIManager::reminderPanel);
    back(scienceOfQuorvelGoBackButton, &QUIManager::scienceOfQuorvelPanel);
    back(aboutUsGoBackButton, &QUIManager::aboutUsPanel);
    // 3. The reminder panel's hour, minute and save buttons and the training save button.
    auto wire = [this, self](const R<Button>& button, void (QUIManager::*action)()) {
        if (Button* b = button.get()) b->onClick.add(this, [self, action] { self.with([action](QUIManager& m) { (m.*action)(); }); });
    };
    wire(reminderHourButton, &QUIManager::controlReminderHour);
    wire(reminderMinuteButton, &QUIManager::controlReminderMinute);
    // Bound by its own lambda because calculateReminder returns a task, which does not fit the
    // void method pointer that wire takes.
    if (Button* b = reminderSaveButton.get()) b->onClick.add(this, [self] { self.with([](QUIManager& m) { m.calculateReminder(); }); });
    wire(trainingSaveButton, &QUIManager::saveTraining);
    // 4. The version label is the social manager's (it writes it when it starts, or has).
    if (QSocialManager* social = QSocialManager::inst.get()) {
        // Handing over the label serves a social manager that writes the version later; the next
        // line serves one that has already done so.
        social->tmVersionCode = settingsVersionText;
        if (Text* t = settingsVersionText.get()) t->setPlainText(social->VersionCode());
    }
}

void QUIManager::registerEventsOfAccountSettingsButtons() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    // Without a database layer no snapshot would ever announce itself, and the buttons would stay
    // dead if the binding waited for it.
    if (!rdb) {
        Log::warning("QUIManager: no database layer; the account settings' buttons are bound at once");
        bindAccountSettingsButtons();
        return;
    }
    Ref<QUIManager> self(this);
    accountButtonsHandle_ = rdb->OnSnapshotReady.add(this, [self] {
        self.with([](QUIManager& m) {
            // The handler takes itself off the event, since later snapshots must not bind again.
            // The handle was stored when the handler was added, so it is known by the time the
            // event fires.
            if (QRealtimeDBManager* r = QManagers::QRDB.get()) r->OnSnapshotReady.remove(m.accountButtonsHandle_);
            m.bindAccountSettingsButtons();
        });
    });
}

void QUIManager::bindAccountSettingsButtons() {
    // Handlers add up on a button: a second binding would make one tap submit a change twice.
    if (accountButtonsBound_) return;
    accountButtonsBound_ = true;
    Ref<QUIManager> self(this);
    // The action is copied into each handler, so it outlives this method, and it runs only while
    // the manager exists.
    auto on = [this, self](const R<Button>& button, std::function<void(QUIManager&)> fn) {
        if (Button* b = button.get()) b->onClick.add(this, [self, fn] { self.with(fn); });
    };
    // Each opening button first hides the message line, so the outcome of an earlier attempt does
    // not greet the user.
    on(changeNameButton, [](QUIManager& m) {
        setActive(objectOf(m.changeNameDialogContainer.get()), false);
        m.setStateOfViewParent(m.changeNamePanel.get(), true, false);
    });
    on(changeNameGoBackButton, [](QUIManager& m) {
        m.setStateOfViewParent(m.changeNamePanel.get(), false, false);
        clear(m.changeNamePanelChangeNameInputText);
    });
    on(changeEmailButton, [](QUIManager& m) {
        setActive(objectOf(m.changeMailDialogContainer.get()), false);
        m.setStateOfViewParent(m.changeEmailPanel.get(), true, false);
    });
    // Going back also empties the inputs, so a password typed and then abandoned does not wait in
    // the panel for the next opening.
    on(changeEmailGoBackButton, [](QUIManager& m) {
        m.setStateOfViewParent(m.changeEmailPanel.get(), false, false);
        clear(m.changeMailPanelCurrentPasswordInputText);
        clear(m.changeMailPanelChangeEmailInputText);
    });
    on(changePasswordButton, [](QUIManager& m) {
        // This panel has two messages to hide: the mismatch warning, which is decided locally, and
        // the line for the outcome of the account change.
        setActive(objectOf(m.changePasswordPanelPasswordDoesntMatchWarningText.get()), false);
        setActive(objectOf(m.changePasswordDialogContainer.get()), false);
        m.setStateOfViewParent(m.changePasswordPanel.get(), true, false);
    });
    on(changePasswordGoBackButton, [](QUIManager& m) {
        m.setStateOfViewParent(m.changePasswordPanel.get(), false, false);
        clear(m.changePasswordPanelChangePasswordInputText0);
        clear(m.changePasswordPanelChangePasswordInputText1);
        clear(m.changePasswordPanelChangePasswordInputText2);
    });
    on(deleteAccountButton, [](QUIManager& m) {
        setActive(objectOf(m.deleteAccountDialogContainer.get()), false);
        m.setStateOfViewParent(m.deleteAccountPanel.get(), true, false);
    });
    on(deleteAccountGoBackButton, [](QUIManager& m) { m.setStateOfViewParent(m.deleteAccountPanel.get(), false, false); });
    on(deleteAccountDeleteButton, [](QUIManager& m) { m.deleteAccount(); });
    // The submit handlers drop the returned tasks: each flow reports its outcome in its own panel,
    // so there is nothing for the click to wait for.
    on(changeNameSubmitButton, [](QUIManager& m) { m.changeUsername(); });
    on(changeEmailSubmitButton, [](QUIManager& m) { m.changeEmail(); });
    on(changePasswordSubmitButton, [](QUIManager& m) { m.changePassword(); });
}

// ---- the list ----

void QUIManager::gotoSettingsMainView() {
    for (const auto& p : settingsPanelParents) setStateOfViewParent(p.get(), false, true);
}

void QUIManager::openSettingsPanel(GameObject* panel) {
    // All panels are closed before the wanted one is opened. The other way round, the loop would
    // close that panel again if it is in the list.
    gotoSettingsMainView();
    setStateOfViewParent(panel, true, false);
    handleTabMenuClick(eTabMenu::Settings);
}

void QUIManager::accountSettingsButtonClicked() {
    QAuthManager* auth = QManagers::QAUTH.get();
    // An anonymous user has no account to edit and gets the sign-in forms instead; the settings
    // event is not sent then. With no user at all the account panel opens with empty texts.
    if (auth && auth->currentUser && auth->currentUser->isAnonymous) {
        // Shown, linking, login and registration forms, no anonymous button, a back button.
        auth->setAuthPanelActive(true, true, true, true, false, true);
        return;
    }
    setStateOfViewParent(accountSettingsPanel.get(), true, false);
    // The texts are filled on each opening, so a name or e-mail changed since the last time shows
    // up without any further update.
    fillAccountSettingsTexts();
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_ACCOUNT_SETTINGS);
}

void QUIManager::fillAccountSettingsTexts() {
    QAuthManager* auth = QManagers::QAUTH.get();
    // A missing manager or user gives empty texts, which also wipes what an earlier user left in
    // the labels.
    const std::string name = auth && auth->currentUser ? auth->currentUser->displayName : std::string();
    const std::string email = auth && auth->currentUser ? auth->currentUser->email : std::string();
    if (Text* t = accountSettingsChangeNameText.get()) t->setPlainText(name);
    if (Text* t = changeNamePanelChangeNamePlaceholderText.get()) t->setPlainText(name);
    if (Text* t = accountSettingsChangeEmailText.get()) t->setPlainText(email);
    if (Text* t = changeMailPanelChangeEmailPlaceholderText.get()) t->setPlainText(email);
}

void QUIManager::trainingSettingsButtonClicked() {
    setStateOfViewParent(trainingSettingsPanel.get(), true, false);
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_TRAINING_SETTINGS);
}

void QUIManager::reminderSettingsButtonClicked() {
    setStateOfViewParent(reminderPanel.get(), true, false);
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_REMINDERS);
}

void QUIManager::scienceOfQuorvelButtonClicked() {
    setStateOfViewParent(scienceOfQuorvelPanel.get(), true, false);
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_SCIENCEOFQUORVEL);
}

void QUIManager::aboutUsButtonClicked() {
    setStateOfViewParent(aboutUsPanel.get(), true, false);
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_ABOUT_US);
}

void QUIManager::inviteFriendsButtonClicked() {
    // The action is kept apart from the event, so it can be called from elsewhere without being
    // counted as a click in the settings.
    inviteFriendsClicked();
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_INVITE_FRIENDS);
}

void QUIManager::inviteFriendsClicked() {
    if (QShareManager* share = QManagers::QSHR.get()) share->InviteFriends();
    else Log::warning("QUIManager: no share manager to invite friends with");
}

void QUIManager::rateUsClickedButtonClicked() {
    rateUsClicked();
    settingsEvent(eFireSettingsBaseEventType::SETTINGS_RATE_US);
}

void QUIManager::rateUsClicked() {
    if (QShareManager* share = QManagers::QSHR.get()) share->RateUs();
    else Log::warning("QUIManager: no share manager to open the store page with");
}

void QUIManager::signOutButtonClicked() {
    if (QAuthManager* auth = QManagers::QAUTH.get()) auth->signOutClicked();
}

void QUIManager::OnSignUpScrollClicked() {
    // Panels left open are closed first, so going back from the account panel leads to the
    // settings list. The call below then decides between the account panel and the sign-in forms.
    gotoSettingsMainView();
    handleTabMenuClick(eTabMenu::Settings);
    accountSettingsButtonClicked();
}

void QUIManager::OnReminderScrollClicked() {
    gotoSettingsMainView();
    handleTabMenuClick(eTabMenu::Settings);
    // Goes through the list's own button handler, so this way in sends the reminders event as
    // well.
    reminderSettingsButtonClicked();
}

void QUIManager::setSettingsOptionsNameInitialTexts() {
    QAuthManager* auth = QManagers::QAUTH.get();
    const std::string name = auth && auth->currentUser ? auth->currentUser->displayName : std::string();
    std::optional<std::string> initial = QSettingsText::firstCodePoint(name);
    // Without an initial the labels would have nothing to show, so the fallback letter stands in
    // and the case is logged.
    if (!initial) {
        Log::error("NAME INITIAL ERROR");
        initial = kNameInitialFallback;
    }
    for (const auto& label : settingsOptionsNameInitialText)
        if (Text* t = label.get()) t->setPlainText(*initial);
}

// ---- message lines and confirmations ----

void QUIManager::showSettingsDialog(Image* box, Text* label, const std::string& message, bool isPositive) {
    if (box) {
        // The colour array is ordered by outcome: index 0 for a failure, 1 for a success. The box
        // and the label are handled separately, so either may be absent.
        box->setColor(dialogColors[isPositive ? 1 : 0]);
        box->gameObject()->setActive(true);
    }
    if (label) label->setPlainText(message);
}

void QUIManager::showConfirmation(Image* image, GameObject* panel) {
    // With no image there is no fade whose end could close the panel, so it is closed here.
    if (!image) {
        setStateOfViewParent(panel, false, true);
        return;
    }
    // A second save during the fade starts it afresh from transparent; with the old fade left
    // running, two would write the same alpha.
    Tweens::kill(image);
    image->setAlpha(0);
    image->gameObject()->setActive(true);
    Ref<QUIManager> self(this);
    Ref<Image> img(image);
    Ref<GameObject> p(panel);
    // The panel closes when the fade ends, two seconds after the save. The image, the panel and
    // the manager are held by Refs because any of them may be destroyed before that.
    tweenFade(image, 1, kConfirmationSeconds).onComplete([self, img, p] {
        if (Image* i = img.get()) i->gameObject()->setActive(false);
        self.with([&p](QUIManager& m) { m.setStateOfViewParent(p.get(), false, true); });
    });
}

// Closes the given objects and reports the change after the delay. The list is copied into the
// callback, since the calling flow has finished by then.
void QUIManager::closeAfterChange(std::vector<Ref<GameObject>> objects, eFireAccountSettingsEventType event) {
    Ref<QUIManager> self(this);
    auto close = [self, objects, event] {
        self.with([&objects](QUIManager& m) {
            for (const auto& o : objects) m.setStateOfViewParent(o.get(), false, true);
        });
        if (QEventManager* events = QManagers::QEVM.get()) events->FireAccountSettingsPanelEvent(event);
    };
    // The delay runs on the task manager when there is one and on this object's own timer
    // otherwise; the callback is the same.
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(kChangeCloseSeconds, close, this);
    else invoke(kChangeCloseSeconds, close);
}

// ---- account changes ----
// Each flow keeps a Ref to the manager and stops when it is gone after a wait. Passwords are
// taken out of their inputs when the flow starts (the inputs are emptied at once) and are
// never logged.

Task<void> QUIManager::changeUsername() {
    Ref<QUIManager> self(this);
    setActive(objectOf(changeNameDialogContainer.get()), false);
    const std::string name = textOf(changeNamePanelChangeNameInputText);
    // An empty name is refused here, before the auth manager is asked.
    if (name.empty()) {
        showSettingsDialog(changeNameDialogContainer.get(), changeNameDialogText.get(), "Username can not be empty.", false);
        co_return;
    }
    QAuthManager* auth = QManagers::QAUTH.get();
    bool changed = false;
    if (auth) {
        auto call = QAuthAwait::settled(auth->updateUsername(name));
        const Task<bool>& done = co_await call;
        if (!self) co_return;
        // The call must have finished without an error and also have answered true; a missing auth
        // manager leaves the flag false and leads to the same message.
        changed = done.isSucceeded() && done.result();
    }
    if (!changed) {
        showSettingsDialog(changeNameDialogContainer.get(), changeNameDialogText.get(), kSomethingWentWrong, false);
        co_return;
    }
    showSettingsDialog(changeNameDialogContainer.get(), changeNameDialogText.get(), "Username successfully changed.", true);
    // The copy in the database is written only after the account itself has changed, so a refused
    // name does not reach it.
    if (QRealtimeDBManager* rdb = QManagers::QRDB.get()) rdb->updateUsername(name);
    clear(changeNamePanelChangeNameInputText);
    // The account panel closes as well, so the user lands on the settings list and the old name is
    // not left on show; it is read again at the next opening.
    closeAfterChange({Ref<GameObject>(objectOf(changeNameDialogContainer.get())), changeNamePanel, accountSettingsPanel},
                     eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SAVE_USERNAME);
}

Task<bool> QUIManager::reauthenticatedChange(std::string password,
                                             std::function<Task<QAuthChangeResult>(QAuthManager&)> change, Ref<Image> box,
                                             Ref<Text> line) {
    // Confirms the current password and then runs the given change, which is not called at all
    // when the confirmation fails. Returns true only for a completed change. On a refusal or
    // failure the message line has been written already, so the caller has nothing left to show.
    Ref<QUIManager> self(this);
    QAuthManager* auth = QManagers::QAUTH.get();
    bool reauthenticated = false;
    if (auth) {
        // The e-mail is taken from the signed-in user, not from an input, so the password is
        // checked against the account that is about to change.
        const std::string email = auth->currentUser ? auth->currentUser->email : std::string();
        auto call = QAuthAwait::settled(auth->reAuthUser(email, std::move(password)));
        const Task<bool>& done = co_await call;
        if (!self) co_return false;
        reauthenticated = done.isSucceeded() && done.result();
    }
    // Looked up again because the manager may have gone during the wait; the old pointer would
    // then dangle.
    auth = QManagers::QAUTH.get();
    // A refused password, a faulted call and an absent auth manager all end here, before the
    // change is started.
    if (!reauthenticated || !auth) {
        Log::error("reauth failed");
        showSettingsDialog(box.get(), line.get(), kWrongPassword, false);
        co_return false;
    }
    auto changing = QAuthAwait::settled(change(*auth));
    const Task<QAuthChangeResult>& changeDone = co_await changing;
    if (!self) co_return false;
    const QAuthChangeResult result = changeOutcome(changeDone);
    if (result.status == QAuthChangeResult::Status::Failed) {
        showSettingsDialog(box.get(), line.get(), "Error: " + result.message(), false);
        co_return false;
    }
    if (result.status == QAuthChangeResult::Status::Cancelled) {
        // Nothing changed: nothing is written.
        showSettingsDialog(box.get(), line.get(), kSomethingWentWrong, false);
        co_return false;
    }
    co_return true;
}

Task<void> QUIManager::changeEmail() {
    Ref<QUIManager> self(this);
    setActive(objectOf(changeMailDialogContainer.get()), false);
    std::string password = textOf(changeMailPanelCurrentPasswordInputText);
    // The password is emptied at once, while the new e-mail stays in its input until success, so a
    // retry needs only the password again.
    clear(changeMailPanelCurrentPasswordInputText);
    const std::string newEmail = textOf(changeMailPanelChangeEmailInputText);
    // The new address is copied into the callback, which runs only after the wait for the
    // re-authentication. The box and the label go along so that the shared step can write into
    // this panel.
    auto flow = QAuthAwait::settled(reauthenticatedChange(
        std::move(password), [newEmail](QAuthManager& auth) { return auth.updateEmail(newEmail); }, changeMailDialogContainer,
        changeMailDialogText));
    const Task<bool>& done = co_await flow;
    if (!self || !done.isSucceeded() || !done.result()) co_return;
    showSettingsDialog(changeMailDialogContainer.get(), changeMailDialogText.get(), "Mail successfully changed.", true);
    // Reached only after a completed change, so the stored e-mail follows the account and does not
    // run ahead of it.
    if (QRealtimeDBManager* rdb = QManagers::QRDB.get()) rdb->updateEmail(newEmail);
    clear(changeMailPanelChangeEmailInputText);
    closeAfterChange({Ref<GameObject>(objectOf(changeMailDialogContainer.get())), changeEmailPanel, accountSettingsPanel},
                     eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SAVE_MAIL);
}

Task<void> QUIManager::changePassword() {
    Ref<QUIManager> self(this);
    GameObject* warning = objectOf(changePasswordPanelPasswordDoesntMatchWarningText.get());
    setActive(warning, false);
    setActive(objectOf(changePasswordDialogContainer.get()), false);
    std::string current = textOf(changePasswordPanelChangePasswordInputText0);
    std::string next = textOf(changePasswordPanelChangePasswordInputText1);
    // The comparison has to come before the inputs are emptied: afterwards two different entries
    // would both read as empty and count as equal.
    const bool repeated = next == textOf(changePasswordPanelChangePasswordInputText2);
    clear(changePasswordPanelChangePasswordInputText0);
    clear(changePasswordPanelChangePasswordInputText1);
    clear(changePasswordPanelChangePasswordInputText2);
    // A mismatch ends the flow before the current password is sent anywhere. All three inputs are
    // empty by now and have to be filled in again.
    if (!repeated) {
        setActive(warning, true);
        co_return;
    }
    // Both passwords are moved on instead of copied, so this flow keeps no further copy of them
    // while it waits.
    auto flow = QAuthAwait::settled(reauthenticatedChange(
        std::move(current), [next = std::move(next)](QAuthManager& auth) { return auth.updatePassword(next); },
        changePasswordDialogContainer, changePasswordDialogText));
    const Task<bool>& done = co_await flow;
    if (!self || !done.isSucceeded() || !done.result()) co_return;
    showSettingsDialog(changePasswordDialogContainer.get(), changePasswordDialogText.get(), "Password successfully changed.", true);
    closeAfterChange({Ref<GameObject>(objectOf(changePasswordPanelPasswordDoesntMatchWarningText.get())),
                      Ref<GameObject>(objectOf(changePasswordDialogContainer.get())), changePasswordPanel, accountSettingsPanel},
                     eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SAVE_PASSWORD);
}

Task<void> QUIManager::deleteAccount() {
    Ref<QUIManager> self(this);
    QAuthManager* auth = QManagers::QAUTH.get();
    // A second tap while the deletion is running is ignored, so the request is not sent twice.
    if (!auth || deletionRunning_) co_return;
    deletionRunning_ = true;
    setActive(objectOf(deleteAccountDialogContainer.get()), false);
    auto call = QAuthAwait::settled(auth->DeleteUserAccount());
    const Task<QAuthChangeResult>& done = co_await call;
    if (!self) co_return;
    // Cleared before the outcome is looked at, so that a failed or cancelled deletion can be tried
    // again.
    deletionRunning_ = false;
    const QAuthChangeResult result = changeOutcome(done);
    if (result.completed()) {
        // Signed out: the sign-in panel covers the shell; the settings return to their list.
        gotoSettingsMainView();
        co_return;
    }
    // A cancelled deletion carries no error to quote and gets the general text; a failure shows
    // its own message.
    const std::string message = result.status == QAuthChangeResult::Status::Cancelled ? std::string(kSomethingWentWrong)
                                                                                       : "Error: " + result.message();
    showSettingsDialog(deleteAccountDialogContainer.get(), deleteAccountDialogText.get(), message, false);
}

// ---- training settings ----

void QUIManager::controlTrainingUI() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return;
    auto select = [](PersonalizationDropdownController* c, const std::string& stored, const char* what) {
        // "-1" stands for an answer that was not given: the dropdown keeps its present choice and
        // no warning is logged.
        if (stored == "-1") return;
        Dropdown* d = c ? c->dd.get() : nullptr;
        // The match is made on the option's text, so a stored answer that is no longer offered
        // leaves a warning in the log.
        if (d && !d->selectOption(stored)) Log::warning(std::string("Training settings: no ") + what + " option " + Log::escaped(stored));
    };
    select(ageDropdown.get(), rdb->retrieveAgeGroup(), "age group");
    select(numberOfGamesTargetDropdown.get(), rdb->retrieveNumberOfGamesTarget(), "daily goal");
    if (PersonalizationQuestionController* q = interestsController.get()) q->setOptionsSelected(rdb->retrieveInterests());
}

void QUIManager::saveTraining() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    // Makes the handler for one save, so the log tells which of the settings failed; the saves are
    // independent and one failure does not stop the others.
    auto logFailure = [](const char* what) {
        return [what](const Task<void>& t) {
            if (t.isFaulted()) Log::error(std::string("Training settings: saving the ") + what + " failed: " + t.error()->message);
        };
    };
    auto chosen = [](const R<PersonalizationDropdownController>& c) -> std::optional<std::string> {
        PersonalizationDropdownController* d = c.get();
        // A value of -1 means that nothing is chosen. Nothing is saved for that dropdown then, and
        // the stored answer stays as it was.
        if (!d || !d->dd || d->dd->value() == -1) return std::nullopt;
        // The option's text is stored and not its position, which is what the fill looks up again.
        return d->optionText(d->dd->value());
    };
    if (rdb) {
        if (auto age = chosen(ageDropdown)) rdb->saveAgeGroup(*age).then(logFailure("age group"));
        if (auto goal = chosen(numberOfGamesTargetDropdown)) {
            int target = 0;
            auto [end, ec] = std::from_chars(goal->data(), goal->data() + goal->size(), target);
            // The whole option text must be a number: "3" is saved as 3, while "3 games" stops the
            // parser after the digit and is only logged.
            if (ec == std::errc() && end == goal->data() + goal->size())
                rdb->saveNumberOfGamesTargetStreakAsync(target).then(logFailure("daily goal"));
            else
                Log::error("Training settings: the daily goal " + Log::escaped(*goal) + " is not a whole number; it is not saved");
        }
        if (PersonalizationQuestionController* q = interestsController.get())
            rdb->saveInterests(q->selectedOptionIndexes).then(logFailure("interests"));
    }
    showConfirmation(trainingSettingsConfirmationImage.get(), trainingSettingsPanel.get());
    if (QEventManager* events = QManagers::QEVM.get())
        events->FireTrainingSettingsPanelEvent(eFireTrainingSettingsEventType::TRAINING_SETTINGS_SAVE_CLICK);
}
