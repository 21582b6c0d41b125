// QOnboardingManager: life, the step flags, the events, the welcome view and the
// already-a-member path.
#include "shell/onboarding/QOnboardingManager.h"

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/boot/QUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/UITweens.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// Runs the onboarding as a chain of events. start() binds a handler to each step's event, then
// either shows the welcome view or raises the first event, and stored flags let a later run
// continue where the user stopped. Get started stores its flag and raises that same event, while a
// sign-in stores the flags of all three steps and raises nothing. Other managers are looked up at
// each use and may be absent, in which case the work that needs them is skipped or done more
// simply.
QUIManager* shell() { return QManagers::QUIM.get(); }

void fireOnboardingEvent(eFireOnboardingPanelEventType type) {
    if (QEventManager* events = QManagers::QEVM.get()) events->FireOnboardingPanelEvent(type);
}

} // namespace

// ---- life ----

void QOnboardingManager::awake() { registerManager(); }

// Both the builder and awake() call this. It only assigns two pointers, so a repeat changes
// nothing, and the instance registered last is the current one.
void QOnboardingManager::registerManager() {
    inst = this;
    QManagers::QOBM = this;
}

void QOnboardingManager::start() {
    // A second run would add every handler again, and each event or click would then be handled
    // twice.
    if (started_) return;
    started_ = true;
    registerAnswersProvider();
    // 1. The steps' events.
    subscribeEvents();
    // 2. Get started, blinking.
    if (Button* b = getStartedButton.get()) {
        Ref<QOnboardingManager> self(this);
        b->onClick.add(this, [self] { self.with([](QOnboardingManager& m) { m.onGetStartedClicked(); }); });
        blink(b);
    }
    // 3. The calibration intro's next button waits hidden.
    setIntroNextButtonState(false);
    // By now the events and the button are bound, so only the automatic opening of the first step
    // is left out.
    if (keepViewsClosed) {
        Log::info("Onboarding: the views stay closed for this run");
        return;
    }
    // 4. The first unfinished step.
    activateOnboardingView();
}

void QOnboardingManager::onDestroy() {
    // Another instance may have registered since, and its pointer must not be cleared by the old
    // one.
    if (inst.get() == this) inst.reset();
}

// Must run before activateOnboardingView(), which may raise OnOnboardingCompleted at once; without
// a handler in place the chain would stop there.
void QOnboardingManager::subscribeEvents() {
    Ref<QOnboardingManager> self(this);
    // Binds a member function to an event. The Ref and the function pointer are copied into the
    // handler because it outlives this call.
    auto on = [this, self](Event<>& e, void (QOnboardingManager::*fn)()) {
        e.add(this, [self, fn] { self.with([fn](QOnboardingManager& m) { (m.*fn)(); }); });
    };
    on(OnOnboardingCompleted, &QOnboardingManager::startPersonalization);
    on(OnQuestionView, &QOnboardingManager::initPersonalizationView);
    on(onEndOfPersonalizationView, &QOnboardingManager::deactivatePersonalization);
    on(onPersonalisationCompleted, &QOnboardingManager::startCalibration);
    on(onPlanLoadingView, &QOnboardingManager::initPlanLoadingView);
    on(onReadyToPlay, &QOnboardingManager::initReadyToPlay);
}

void QOnboardingManager::registerAnswersProvider() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) {
        Log::warning("Onboarding: no database layer; a new user's node starts with the default answers");
        return;
    }
    Ref<QOnboardingManager> self(this);
    // The database layer calls this when it needs the answers, so it gets the choices made up to
    // that moment and not those at start. If the manager is gone, it gets default answers.
    rdb->setOnboardingAnswersProvider([self] {
        QRealtimeDBManager::OnboardingAnswers answers;
        if (const QOnboardingManager* m = self.get()) {
            answers.ageGroup = m->onboardingSelectedAge;
            answers.interests = m->onboardingSelectedInterests;
        }
        return answers;
    });
}

// ---- flags ----

bool QOnboardingManager::hasFlag(const char* key) const {
    QUtils* utils = QManagers::QUTILS.get();
    // Without a preference store every step counts as unfinished, so the welcome view is shown.
    return utils && utils->checkPrefsForOnboarding(key);
}

void QOnboardingManager::setFlag(const char* key) {
    if (QUtils* utils = QManagers::QUTILS.get()) utils->setPrefsForOnboarding(key);
    else Log::error(std::string("Onboarding: no preference store; the flag ") + key + " is not kept");
}

bool QOnboardingManager::CheckIfOnboardingDone() const { return hasFlag(kOnboardedFlag); }
bool QOnboardingManager::CheckIfPersonalizationDone() const { return hasFlag(kPersonalizationFlag); }
bool QOnboardingManager::CheckIfCalibrationDone() const { return hasFlag(kCalibrationFlag); }
bool QOnboardingManager::CheckIfWholeOnboardingCompleted() const { return hasFlag(kWholeOnboardingFlag); }
void QOnboardingManager::SetOnboardingPrefAsCompleted() { setFlag(kOnboardedFlag); }
void QOnboardingManager::SetPersonalizationPrefAsCompleted() { setFlag(kPersonalizationFlag); }
void QOnboardingManager::SetCalibrationPrefAsCompleted() { setFlag(kCalibrationFlag); }
void QOnboardingManager::SetWholeOnboardingAsCompleted() { setFlag(kWholeOnboardingFlag); }

// ---- small view steps ----

void QOnboardingManager::setViewActive(const R<GameObject>& view, bool on) {
    if (GameObject* g = view.get()) g->setActive(on);
}

void QOnboardingManager::fadeView(const R<GameObject>& view, bool on) {
    GameObject* g = view.get();
    if (!g) return;
    // Without the shell there is nothing to run the fade, and the view switches at once.
    if (QUIManager* ui = shell()) ui->setStateOfViewParent(g, on, false);
    else g->setActive(on);
}

void QOnboardingManager::blink(Button* button) {
    if (!button) return;
    if (QUIManager* ui = shell()) ui->StartButtonBlinking(button, kBlinkMax, kBlinkMin, kBlinkSeconds);
}

// ---- welcome view ----

void QOnboardingManager::activateOnboardingView() {
    if (!CheckIfOnboardingDone()) {
        showWelcomeView();
        return;
    }
    // Each later step passes straight on when its own flag is set.
    OnOnboardingCompleted.raise();
}

void QOnboardingManager::showWelcomeView() {
    setViewActive(onboardingViewParent, true);
    if (CanvasGroup* intro = onboardingViewIntro.get()) {
        // A fade still running would keep writing the alpha, so it is ended before the value is
        // reset to 0.
        Tweens::kill(intro);
        intro->alpha = 0;
        tweenFade(intro, 1, kWelcomeIntroSeconds);
    }
    // Analytics opens with the cloud gate, which comes after the first frames of a run: the
    // viewed event waits for it.
    QFirebaseManager* gate = QManagers::QFM.get();
    // With no gate there is no later signal to wait for, so the event is fired now.
    if (!gate || gate->isInitialized()) {
        fireOnboardingEvent(eFireOnboardingPanelEventType::ONBOARDING_PANEL_VIEWED);
        return;
    }
    // The handler has to remove itself, but its handle is known only after add() returns. The
    // shared value is captured first and filled in afterwards, so the event is reported once even
    // if the signal is raised again.
    auto handle = std::make_shared<EventHandle>(0);
    *handle = QFirebaseManager::OnFirebaseInitialized.add(this, [handle] {
        QFirebaseManager::OnFirebaseInitialized.remove(*handle);
        fireOnboardingEvent(eFireOnboardingPanelEventType::ONBOARDING_PANEL_VIEWED);
    });
}

void QOnboardingManager::deactivateOnboardingView() {
    fadeView(onboardingViewParent, false);
    if (QUIManager* ui = shell()) fadeView(ui->MainUIParent, true);
    // Stored before the event is raised: a run that ends during the questions then resumes after
    // the welcome view, and onGetStartedClicked() reads the same flag to ignore a second tap.
    SetOnboardingPrefAsCompleted();
    OnOnboardingCompleted.raise();
}

void QOnboardingManager::onGetStartedClicked() {
    // Once: a second tap while the view fades out would start the questions again.
    if (CheckIfOnboardingDone()) return;
    deactivateOnboardingView();
    fireOnboardingEvent(eFireOnboardingPanelEventType::ONBOARDING_PANEL_START_JOURNEY);
    QAttributionEvents::Track(QAttributionEvents::OnboardingStartJourney);
}

// Opens the sign-in over the welcome view without closing that view or storing a flag. Only an
// actual sign-in does so, through skipOnBoardingProcess(), and a user who gives up still has the
// welcome step ahead.
void QOnboardingManager::OnClickAlreadyMember() {
    if (QUIManager* ui = shell()) fadeView(ui->MainUIParent, true);
    if (QAuthManager* auth = QManagers::QAUTH.get()) auth->setAuthPanelActive(true, false, true, false, false, true);
    // The button can be tapped several times, and each further subscription would run the skip
    // once more per sign-in.
    if (!alreadyMemberSubscribed_) {
        // Every sign-in from now on (this run) passes the onboarding.
        alreadyMemberSubscribed_ = true;
        Ref<QOnboardingManager> self(this);
        QAuthManager::OnUserLogged.add(this, [self] { self.with([](QOnboardingManager& m) { m.skipOnBoardingProcess(); }); });
    }
    fireOnboardingEvent(eFireOnboardingPanelEventType::ONBOARDING_PANEL_ALREADY_MEMBER);
}

void QOnboardingManager::skipOnBoardingProcess() {
    // Later sign-ins find the views as they are: nothing to fade again.
    if (GameObject* welcome = onboardingViewParent.get(); welcome && welcome->activeSelf()) {
        fadeView(onboardingViewParent, false);
        if (QUIManager* ui = shell()) fadeView(ui->MainUIParent, true);
    }
    // The flags are stored whether or not the welcome view was open. OnOnboardingCompleted is not
    // raised, so no question or calibration view opens for a member.
    SetOnboardingPrefAsCompleted();
    SetCalibrationPrefAsCompleted();
    SetPersonalizationPrefAsCompleted();
}
