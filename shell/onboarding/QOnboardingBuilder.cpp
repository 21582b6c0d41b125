// The onboarding's views: the order in which they are built, and the welcome view.
#include "shell/onboarding/QOnboardingBuilder.h"

#include "engine/render/SpriteFactory.h"
#include "shell/onboarding/QOnboardingArt.h"
#include "shell/onboarding/QOnboardingLayout.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;
using OL = QOnboardingLayout;

// Creates the manager and hands it to three build steps, which write the objects they make into
// its fields; from then on the manager works through those fields and looks up no view by name.
// The manager therefore has to exist before the first view is built, both to receive the objects
// and to be the target of the click handlers. All views are built once and left closed, and the
// manager's start() decides which one opens.
QOnboardingManager* QOnboardingBuilder::build(QUIManager&, GameObject* root) {
    auto* m = GameObject::create("QOnboardingManager")->addComponent<QOnboardingManager>();
    m->registerManager();
    RectTransform* views = UI::object(root, "Onboarding");
    views->stretchToParent();
    // The welcome view lies over the questions, which lie over the calibration: a step's view
    // fades out over the next one.
    buildCalibration(*m, views->gameObject());
    buildQuestions(*m, views->gameObject());
    buildWelcomeView(*m, views->gameObject());
    return m;
}

// Lays out the welcome page in two groups: a fading intro with logo, name and tagline, and two
// buttons directly under the page. The page is left inactive until showWelcomeView() opens it.
void QOnboardingBuilder::buildWelcomeView(QOnboardingManager& m, GameObject* root) {
    RectTransform* view = page(root, "OnboardingViewParent", P::introDark);
    GameObject* v = view->gameObject();
    QOnboardingArt::backdrop(v);

    RectTransform* intro = UI::object(v, "Intro");
    intro->stretchToParent();
    // The group covers only the intro, so the manager's fade from alpha 0 to 1 leaves the two
    // buttons visible from the first frame.
    m.onboardingViewIntro = intro->gameObject()->addComponent<CanvasGroup>();
    RectTransform* logo = QOnboardingArt::logo(intro->gameObject(), "Logo", OL::welcomeLogoSize, P::introAccent, P::white).root;
    atTop(logo, OL::welcomeLogoTop, {OL::welcomeLogoSize, OL::welcomeLogoSize});
    Text* name = label(intro->gameObject(), "AppName", "Quorvel", OL::welcomeNameSize, P::introText, TextAnchor::MiddleCenter,
                       {900, 140});
    atTop(name->rectTransform(), OL::welcomeNameTop, {900, 140});
    name->setBold(true);
    Text* tagline = fittedLabel(intro->gameObject(), "Tagline", "Short, fun games that train your brain a little every day",
                                OL::welcomeTaglineText, 30, P::introText, TextAnchor::UpperCenter, OL::welcomeTaglineSize);
    // The blocks are stacked by fixed numbers: the logo spans 330 to 710, the name 760 to 900 and
    // the tagline 910 to 1060. A larger size for one needs a new top for those below it.
    atTop(tagline->rectTransform(), OL::welcomeTaglineTop, OL::welcomeTaglineSize);
    tagline->setWrap(true);
    tagline->setAlpha(0.8f);

    Button* start = button(v, "GetStartedButton", "Get started", OL::wideButtonSize, P::primary, P::white, OL::buttonTextSize);
    atBottom(start->rectTransform(), OL::getStartedBottom, OL::wideButtonSize);
    // Only the field is set here; the manager's start() adds the click handler and the blinking.
    m.getStartedButton = start;
    Button* member = button(v, "AlreadyMemberButton", "I already have an account", OL::memberButtonSize, Color{1, 1, 1, 0},
                            P::introText, 40);
    atBottom(member->rectTransform(), OL::memberButtonBottom, OL::memberButtonSize);
    m.alreadyMemberButton = member;
    // The click comes long after this call has returned, so the handler reaches the manager
    // through a Ref and not through the parameter m.
    Ref<QOnboardingManager> self(&m);
    member->onClick.add(&m, [self] { self.with([](QOnboardingManager& o) { o.OnClickAlreadyMember(); }); });

    v->setActive(false);
    m.onboardingViewParent = v;
}
