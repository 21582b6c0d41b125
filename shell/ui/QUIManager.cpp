// QUIManager: fields, wake and start, view parents, the main menu, panels by account kind,
// blinking, the count-down hook and the seams through which core and the account manager
// reach the shell.
#include "shell/ui/QUIManager.h"

#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/boot/QUtils.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QScoreManager.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/Seam.h"
#include "core/texts/QTexts.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/ui/TabButon.h"

using namespace engine;

// The account manager's view of the shell.
class QUIManager::AuthShell : public IAuthShell {
public:
    explicit AuthShell(QUIManager* m) : m_(m) {}
    std::vector<Color> dialogColors() const override {
        QUIManager* m = m_.get();
        if (!m) return {};
        return {m->dialogColors.begin(), m->dialogColors.end()};
    }
    void controlUIPanels() override { m_.with([](QUIManager& m) { m.controlUIPanels(); }); }
    void handleTabMenuClick(eTabMenu tab) override { m_.with([tab](QUIManager& m) { m.handleTabMenuClick(tab); }); }
    bool CheckIfWholeOnboardingCompleted() const override {
        QUIManager* m = m_.get();
        return !m || m->CheckIfWholeOnboardingCompleted();
    }
    void SetUserRegisteredBadgeEarned() override { m_.with([](QUIManager& m) { m.SetUserRegisteredBadgeEarned(); }); }
    void ResetAllBadges() override { m_.with([](QUIManager& m) { m.ResetAllBadges(); }); }

private:
    Ref<QUIManager> m_;
};

// ---- life ----

QUIManager::QUIManager() = default;
QUIManager::~QUIManager() = default;

void QUIManager::awake() {
    inst = this;
    QManagers::QUIM = this;
    registerSeams();
    setListenersOfTabMenuButtons();
    handleTextOfTabMenu();
}

void QUIManager::registerSeams() {
    if (!authShell_) authShell_ = std::make_unique<AuthShell>(this);
    Seam<IQUIManager>::set(this, this);
    Seam<IAuthShell>::set(authShell_.get(), this);
}

void QUIManager::start() {
    if (started_) return;
    started_ = true;
    // 1. Every card of the games view shows, with the ALL filter.
    resetGamesActivateStatus();
    // 2. The buttons of the game info view, the in-game top bar and the workout landing and
    //    info views.
    registerGameInfoViewButtons();
    registerTopbarButtons();
    registerEventsOfWorkoutLandingViewButtons();
    registerEventsOfWorkoutInfoViewButtons();
    // 3. The game-over view's ways back.
    registerGameOverReturns();
    // 4. The game covers are loaded once; the workouts' pictures are drawn.
    GetAddressableIcons();
    makeWorkoutPictures();
    // 5. Snapshot handlers, in this order: the first-snapshot build, the reminder settings
    //    and the notification list.
    registerSnapshotHandlers();
    // 6. Sign-in handlers, in this order: the panel groups, the settings' name initial.
    registerUserLoggedHandlers();
    // 7. The settings view's buttons.
    registerEventsOfSettingsViewButtons();
}

void QUIManager::registerGameOverReturns() {
    QScoreManager* scores = QManagers::QSCRM.get();
    GameOverController* view = scores ? scores->gameOverController.get() : nullptr;
    if (!view) {
        Log::warning("QUIManager: no game-over view to return from");
        return;
    }
    Ref<QUIManager> self(this);
    view->returnHomeScreen.add(this, [self] { self.with([](QUIManager& m) { m.OnReturnToHomeScreen(); }); });
    view->returnWorkoutInfoView.add(this, [self](int score) { self.with([score](QUIManager& m) { m.OnReturnWorkoutInfoView(score); }); });
    for (const auto& b : view->GameOverCheckOutLabButtons)
        if (Button* lab = b.get())
            lab->onClick.add(this, [self] { self.with([](QUIManager& m) { m.OnGameOverCheckOutLabButtonClicked(); }); });
}

void QUIManager::registerSnapshotHandlers() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) {
        Log::warning("QUIManager: no database layer; the views are not built from a snapshot");
        return;
    }
    Ref<QUIManager> self(this);
    snapshotBuildHandle_ = rdb->OnSnapshotReady.add(this, [self] { self.with([](QUIManager& m) { m.generateGameViewSelectors(); }); });
    reminderFillHandle_ = rdb->OnSnapshotReady.add(this, [self] { self.with([](QUIManager& m) { m.controlReminderUI(); }); });
    notificationFillHandle_ = rdb->OnSnapshotReady.add(this, [self] { self.with([](QUIManager& m) { m.updateNotificationPanel(); }); });
    rdb->OnNotificationPanelUpdate.add(this, [self] { self.with([](QUIManager& m) { m.updateNotificationPanel(); }); });
    rdb->OnSnapshotReady.add(this, [self] { self.with([](QUIManager& m) { ++m.snapshotCount_; }); });
    rdb->OnControlOfflinePanel.add(this, [self](bool on) { self.with([on](QUIManager& m) { m.ControlOfflinePanel(on); }); });
    rdb->OnWorkoutLastPlayedStateChanged.add(this, [self] { self.with([](QUIManager& m) { m.setWorkoutLastPlayedState(); }); });
}

void QUIManager::registerUserLoggedHandlers() {
    Ref<QUIManager> self(this);
    QAuthManager::OnUserLogged.add(this, [self] { self.with([](QUIManager& m) { m.controlUIPanels(); }); });
    QAuthManager::OnUserLogged.add(this, [self] { self.with([](QUIManager& m) { m.setSettingsOptionsNameInitialTexts(); }); });
}

// ---- view parents, the main menu and panels ----

void QUIManager::setStateOfViewParent(GameObject* parent, bool isActive, bool doNotAnimate) {
    if (!parent) return;
    CanvasGroup* group = parent->getComponent<CanvasGroup>();
    if (!group || doNotAnimate) {
        if (group) Tweens::kill(group);
        parent->setActive(isActive);
        return;
    }
    // A fade still running the other way must not end this one (its end would hide a view
    // just shown).
    Tweens::kill(group);
    if (isActive) {
        group->alpha = 0;
        parent->setActive(true);
        tweenFade(group, 1, kViewFadeSeconds);
        return;
    }
    group->alpha = 1;
    Ref<GameObject> view(parent);
    tweenFade(group, 0, kViewFadeSeconds).onComplete([view] {
        if (GameObject* g = view.get()) g->setActive(false);
    });
}

void QUIManager::setStateOfMainMenu(bool isActive) {
    if (Canvas* c = mainCanvas.get()) c->gameObject()->setActive(isActive);
}

void QUIManager::controlUIPanels() {
    QAuthManager* auth = QManagers::QAUTH.get();
    const bool anonymous = auth && auth->currentUser && auth->currentUser->isAnonymous;
    closeAllPanelParents();
    for (const auto& p : anonymous ? anonymousPanelParents : memberPanelParents)
        if (GameObject* g = p.get()) g->setActive(true);
}

void QUIManager::closeAllPanelParents() {
    for (const auto& p : anonymousPanelParents)
        if (GameObject* g = p.get()) g->setActive(false);
    for (const auto& p : memberPanelParents)
        if (GameObject* g = p.get()) g->setActive(false);
}

Kit::KitDateTime::Date QUIManager::calculateDate(int64_t epochMs) { return Kit::KitDateTime::localFromUtcMs(epochMs); }

void QUIManager::handleTextOfTabMenu() {
    if (Text* t = tmGames.get()) t->setText(std::string(QTexts::textGames));
    if (Text* t = tmHome.get()) t->setText(std::string(QTexts::textHome));
    if (Text* t = tmSettings.get()) t->setText(std::string(QTexts::textSettings));
}

void QUIManager::ShowSelectedLanguage() { Log::info("Show selected language on UI"); }

// ---- blinking ----

namespace {
Image* imageOf(Button* button) {
    if (!button) return nullptr;
    if (auto* img = dynamic_cast<Image*>(button->targetGraphic.get())) return img;
    return button->getComponent<Image>();
}
} // namespace

void QUIManager::StartButtonBlinking(Button* button, float max, float min, float duration) {
    Image* img = imageOf(button);
    if (!img) return;
    Sequence s = Tweens::sequence(img);
    s.append(tweenFade(img, min, duration));
    s.append(tweenFade(img, max, duration));
    s.setLoops(-1);
}

void QUIManager::StopButtonBlinking(Button* button) {
    Image* img = imageOf(button);
    if (!img) return;
    Tweens::kill(img);
    img->setAlpha(1);
    Tweens::kill(img);
}

void QUIManager::fadeInPlayButton(Button* button) {
    Image* img = imageOf(button);
    if (!button) return;
    button->setInteractable(false);
    if (!img) {
        button->setInteractable(true);
        return;
    }
    Tweens::kill(img);
    img->setAlpha(0.1f);
    Ref<Button> b(button);
    tweenFade(img, 1, kPlayButtonFadeSeconds).setEase(Ease::InSine).onComplete([b] {
        if (Button* x = b.get()) x->setInteractable(true);
    });
}

// ---- the account manager's view ----

bool QUIManager::CheckIfWholeOnboardingCompleted() const {
    // Without an onboarding in the scene there is nothing to complete first.
    const QOnboardingManager* onboarding = QManagers::QOBM.get();
    if (!onboarding) return true;
    // A member who signed in from the welcome view has passed the onboarding without its
    // last step: after a sign-out, the next start must offer the sign-in again.
    return onboarding->CheckIfWholeOnboardingCompleted() || onboarding->CheckIfCalibrationDone();
}

void QUIManager::SetUserRegisteredBadgeEarned() {
    Seam<IQBadgeManager>::get().SetBadgeEarned(IQBadgeManager::CONDITION::USERREGISTERED);
}

void QUIManager::ResetAllBadges() {
    if (QBadgeManager* badges = QManagers::QBDG.get()) badges->ResetAllBadges();
}
