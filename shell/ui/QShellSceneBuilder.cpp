// The shell's scene: the frame (main canvas, tab views, tab bar, account panels) and the
// order in which the views are built.
#include "shell/ui/QShellSceneBuilder.h"

#include <array>
#include <string>

#include "core/texts/QTexts.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/lab/QLabSceneBuilder.h"
#include "shell/progress/QProgressBuilder.h"
#include "shell/onboarding/QOnboardingBuilder.h"
#include "shell/progress/QWorkoutManager.h"
#include "shell/settings/QSettingsSceneBuilder.h"
#include "shell/ui/QShellArt.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellWiring.h"
#include "shell/ui/QUIColors.h"
#include "shell/ui/TabButon.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

// One row drives both the tab's button and its view. The caption is used on every button as it is
// built, and also as the header title of the Home and Settings views.
struct TabSpec {
    eTabMenu tab;
    const char* name;     // object names: <name>Tab, <name>View
    const char* caption;  // captions of Workouts and Lab (the others come from the text table)
};

// The row order must match the numeric order of eTabMenu. Views and tab buttons are appended to
// the manager's lists in this order, while build() looks views up by the enum's value; swapping
// two rows would fill one tab's view with another tab's content.
constexpr std::array<TabSpec, 5> kTabs{{
    {eTabMenu::Home, "Home", "Home"},
    {eTabMenu::Games, "Games", "Games"},
    {eTabMenu::Workouts, "Workouts", "Workouts"},
    {eTabMenu::Lab, "Lab", "Lab"},
    {eTabMenu::Settings, "Settings", "Settings"},
}};

// An account panel (one of a tab view's panel groups): a card with a title and a line.
GameObject* accountCard(GameObject* parent, const std::string& name, const std::string& title, const std::string& body,
                        Color accent, const char* icon) {
    // The text columns are set by hand around the mark: the circle is centred at 48 + 40 = 88 and
    // 96 wide, so it covers 40 to 136. Text starts at 170 and is 780 wide, which ends at 950 of
    // the card's 1000.
    Image* c = card(parent, name, {1000, L::accountCardHeight});
    Image* mark = UI::image(c->gameObject(), "Mark", accent, SpriteFactory::circle(96), {96, 96});
    // The mark and its glyph take no pointer hits, so a tap on them goes to the card, where the
    // guest's sign-up button sits.
    mark->raycastTarget = false;
    engine::UI::place(mark->rectTransform(), {0, 0.5f}, {0, 0.5f}, {48 + 40, 0}, {96, 96});
    Image* glyph = UI::image(mark->gameObject(), "Icon", P::white, SpriteFactory::icon(icon, 96), {56, 56});
    glyph->raycastTarget = false;
    Text* t = label(c->gameObject(), "Heading", title, 44, P::ink);
    t->setBold(true);
    atTopLeft(t->rectTransform(), 170, 36, {780, 64});
    Text* b = fittedLabel(c->gameObject(), "Body", body, 32, 24, P::muted, TextAnchor::UpperLeft, {780, 110});
    // The heading ends at 36 + 64 = 100 and the body at 106 + 110 = 216, within the card's 230.
    // Raise accountCardHeight before making either taller.
    atTopLeft(b->rectTransform(), 170, 106, {780, 110});
    b->setWrap(true);
    // Cards start hidden; the caller stores them in the manager's guest or member list, through
    // which one group can be shown without the other.
    c->gameObject()->setActive(false);
    return c->gameObject();
}

} // namespace

// Creates the manager first, since each view builder writes its objects into the manager's fields
// and later steps read them back. The order of the calls also sets the stacking: objects created
// later under the same parent lie over earlier ones, so moving a call can put a view behind
// another.
QUIManager* QShellSceneBuilder::build(Scene& scene) {
    // The manager sits on an object of its own: no scroll view lies below it.
    auto* m = GameObject::create("QUIManager")->addComponent<QUIManager>();
    m->registerSeams();
    auto* workouts = GameObject::create("QWorkoutManager")->addComponent<QWorkoutManager>();
    workouts->registerSeam();
    GameObject::create("QUIColors")->addComponent<QUIColors>();
    GameObject::create("QShellWiring")->addComponent<QShellWiring>();

    // Looks at root objects only, so a tagged camera below another object is not found. With
    // several matches the last one is kept; with none, mainCamera is left as it was.
    for (GameObject* root : scene.rootObjects())
        if (auto* c = root->compareTag("MainCamera") ? root->getComponent<Camera>() : nullptr) {
            m->mainCamera = c;
            c->backgroundColor = P::page;
        }

    // Templates that the views copy (cards, chips, how-to-play pages) wait here, inactive.
    RectTransform* templates = RectTransform::create("ShellTemplates");
    // The templates themselves need not be switched off: the inactive parent hides them, and a
    // copy placed under an active parent does not inherit that.
    templates->gameObject()->setActive(false);

    Canvas* canvas = UI::canvas("MainCanvas", 0);
    m->mainCanvas = canvas;
    GameObject* root = canvas->gameObject();

    RectTransform* mainUI = page(root, "MainUIParent");
    m->MainUIParent = mainUI->gameObject();
    // Must run before viewOf and homeList are used, because it fills the lists they read.
    buildTabViews(*m, mainUI->gameObject());
    buildTabBar(*m, mainUI->gameObject());
    auto viewOf = [&](eTabMenu tab) {
        // The cast turns a negative enum value into a very large index, so the one upper bound
        // check rejects it too. A missing view gives null instead of reading past the list.
        const size_t i = static_cast<size_t>(tab);
        return i < m->tabViewsParents.size() && m->tabViewsParents[i] ? m->tabViewsParents[i]->gameObject() : nullptr;
    };
    if (GameObject* games = viewOf(eTabMenu::Games)) buildGamesView(*m, games, templates->gameObject());
    if (GameObject* view = viewOf(eTabMenu::Workouts)) buildWorkoutsView(*m, view, templates->gameObject());
    // The Home view's list: its account panels, the recommended games, the suggested
    // workout and the Lab button; the daily goal's streak bar goes in first, below.
    ScrollRect* homeList = m->MainUIScrollRectsList.empty() ? nullptr : m->MainUIScrollRectsList.front().get();
    // Null when there is no Home list. Otherwise it already holds the two account cards, and the
    // Home view's other parts are added to the same content.
    GameObject* homeContent = homeList && homeList->content ? homeList->content->gameObject() : nullptr;
    if (homeContent) buildHomeView(*m, homeContent);
    buildTrainingSettingsPanel(*m, viewOf(eTabMenu::Settings));
    QSettingsSceneBuilder::buildPanels(*m, viewOf(eTabMenu::Settings));

    // The workout views lie under the game info and how-to-play views, which a workout
    // step opens over them.
    buildWorkoutLandingView(*m, root, templates->gameObject());
    // Receives both managers: the workout manager was created above, before any view, so that it
    // can be filled here and in the panels that follow.
    buildWorkoutInfoView(*m, *workouts, root, templates->gameObject());
    buildWorkoutPanels(*m, *workouts, root);
    buildGameInfoView(*m, root, templates->gameObject());
    buildHowToPlayView(*m, root, templates->gameObject());
    buildSurvey(*m, root);
    buildOfflinePanel(*m, root);
    buildStreakReportContainer(*m, root);
    // The notification list lies over the views; the Home and Settings views' bells open it.
    QSettingsSceneBuilder::buildNotificationPanel(*m, root, templates->gameObject());
    QSettingsSceneBuilder::buildNotificationBell(*m, viewOf(eTabMenu::Home), "HomeNotificationButton");
    QSettingsSceneBuilder::buildNotificationBell(*m, viewOf(eTabMenu::Settings), "SettingsNotificationButton");
    // The daily goal's streak bar heads the Home view's list; the badge pop-up lies over
    // every view.
    const QProgressBuilder::Handles progress = QProgressBuilder::build(homeContent, root, templates->gameObject());
    // The Lab (its badge families are made from the badges), and its shortcuts on Home.
    QLabSceneBuilder::build(*m, viewOf(eTabMenu::Lab), templates->gameObject(), progress.badges);
    QLabSceneBuilder::buildHomeShortcuts(*m, homeContent);
    // The onboarding lies over the shell's views until it is done.
    QOnboardingBuilder::build(*m, root);
    // Takes no parent, since the bar has a canvas of its own; its position in this sequence does
    // not affect the stacking inside the main canvas.
    buildTopBar(*m);
    return m;
}

// Takes the selected tab from m.tabMenuLastState, as buildTabViews does, so the highlighted button
// and the visible view agree from the start. That field must not change between the two calls.
void QShellSceneBuilder::buildTabBar(QUIManager& m, GameObject* parent) {
    Image* bar = UI::image(parent, "TabBar", P::card);
    // Anchored to both bottom corners with no extra width, so the bar spans its parent; the pivot
    // on the bottom edge makes the height grow upwards.
    engine::UI::place(bar->rectTransform(), {0, 0}, {1, 0}, {0, 0}, {0, L::tabBarHeight}, {0.5f, 0});
    Image* line = UI::image(bar->gameObject(), "Line", P::line);
    engine::UI::place(line->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, 3}, {0.5f, 1});
    line->raycastTarget = false;

    RectTransform* row = UI::object(bar->gameObject(), "TabButtons");
    row->stretchToParent();
    auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->spacing = L::tabSpacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The group only positions the buttons. Their sizes differ between selected and unselected, so
    // if it controlled or expanded them, the sizes given below would be overwritten.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;

    // Indexed by the enum's value, so the entries must stay in eTabMenu order. A new tab needs an
    // entry here, a row in kTabs and a subtitle in buildTabViews.
    std::array<Ref<Button>*, 5> buttons{&m.HomeButton, &m.GamesButton, &m.WorkoutsButton, &m.LabButton, &m.SettingsButton};
    for (const TabSpec& spec : kTabs) {
        const bool selected = spec.tab == m.tabMenuLastState;
        const Vec2 size = selected ? TabButon::kSelectedSize : TabButon::kUnselectedSize;
        Image* bg = UI::panel(row->gameObject(), std::string(spec.name) + "Tab", P::primarySoft, 48, size);
        // Made transparent instead of inactive: the button, icon and caption live on or under this
        // object and would disappear with it.
        bg->setAlpha(selected ? 1 : 0);
        auto* b = bg->gameObject()->addComponent<Button>();
        b->targetGraphic = Ref<Graphic>(bg);
        // The button applies no state effect of its own, which leaves the background's look to the
        // TabButon set up below.
        b->transition = Transition::None;
        *buttons[static_cast<size_t>(spec.tab)] = b;

        // Index 0 is the unselected picture and index 1 the selected one. TabButon gets both, so
        // it can swap them later.
        auto icons = QShellArt::tabIcons(spec.tab);
        Image* icon = UI::image(bg->gameObject(), "Icon", Color::white(), icons[selected ? 1 : 0], {L::tabIconSize, L::tabIconSize});
        engine::UI::place(icon->rectTransform(), {0, 0.5f}, {0, 0.5f}, {L::tabIconCentre, 0}, {L::tabIconSize, L::tabIconSize});
        icon->raycastTarget = false;
        Text* caption = fittedLabel(bg->gameObject(), "Caption", spec.caption, L::tabCaptionSize, 22, P::primary);
        // Sized for the wider, selected button even on an unselected one, where the caption is
        // transparent; the width is what remains after the left offset of 112 and 14 at the right.
        // The left pivot keeps the text's start fixed.
        engine::UI::place(caption->rectTransform(), {0, 0.5f}, {0, 0.5f}, {L::tabCaptionLeft, 0},
                          {TabButon::kSelectedSize.x - L::tabCaptionLeft - 14, 60}, {0, 0.5f});
        caption->setBold(true);
        caption->setWrap(false);
        caption->setAlpha(selected ? 1 : 0);
        if (spec.tab == eTabMenu::Home) m.tmHome = caption;
        if (spec.tab == eTabMenu::Games) m.tmGames = caption;
        if (spec.tab == eTabMenu::Settings) m.tmSettings = caption;

        auto* tab = bg->gameObject()->addComponent<TabButon>();
        tab->isSelected = selected;
        tab->buttonBGRect = bg->rectTransform();
        tab->buttonBG = bg;
        tab->icon = icon;
        tab->iconImages = icons;
        tab->tabText = caption;
        // Appended once per row, so a button's index here equals its view's index in
        // tabViewsParents.
        m.TabMenuButtons.emplace_back(tab);
    }
}

// Makes a frame for each tab but fills only Home and Settings. The other three stay empty until
// build() passes them to their own builders.
void QShellSceneBuilder::buildTabViews(QUIManager& m, GameObject* parent) {
    RectTransform* views = UI::object(parent, "TabViews");
    // Ends the views at the top of the tab bar, so that no list content lies behind it.
    inset(views, 0, 0, 0, L::tabBarHeight);
    for (const TabSpec& spec : kTabs) {
        RectTransform* view = UI::object(views->gameObject(), std::string(spec.name) + "View");
        view->stretchToParent();
        // Has to come before the loop skips any tab. If Games were left out of the list, each
        // later view would move down one place and lookups by enum value would return the wrong
        // one.
        m.tabViewsParents.emplace_back(view);
        const bool shown = spec.tab == m.tabMenuLastState;
        // Hidden views are both moved aside and switched off, so showing one takes both steps:
        // moving it to the active position and activating it.
        view->setLocalPosition(shown ? m.viewParentActivePosition : m.viewParentDeactivePosition);
        view->gameObject()->setActive(shown);
        // Built by their own builders.
        if (spec.tab == eTabMenu::Games || spec.tab == eTabMenu::Workouts || spec.tab == eTabMenu::Lab) continue;

        // Indexed by the enum's value: Home reads entry 0 and Settings entry 4. Empty entries hold
        // the places in between, so do not remove them.
        static constexpr std::array<const char*, 5> kSubtitles{
            "Your day at a glance", "", "", "Your statistics and progress", "Your account and the app"};
        header(view->gameObject(), spec.caption, kSubtitles[static_cast<size_t>(spec.tab)]);
        RectTransform* content = nullptr;
        ScrollRect* list = verticalList(view->gameObject(), "List", L::contentTop, 30, &content);
        switch (spec.tab) {
            case eTabMenu::Home: {
                // build() takes the first entry of this list as the Home list, so no other list
                // may be added before it.
                m.MainUIScrollRectsList.emplace_back(list);
                // The guest's card leads to the sign-up.
                GameObject* guest = accountCard(content->gameObject(), "AnonymousWelcome", "Playing as a guest",
                                                "Tap to sign up and keep your progress safe on every device.", P::secondary, "lock");
                auto* signUp = guest->addComponent<Button>();
                signUp->targetGraphic = Ref<Graphic>(guest->getComponent<Image>());
                // The handler captures nothing and gets the manager as its argument, so it works
                // on the manager passed to bind.
                bind(signUp, &m, [](QUIManager& ui) { ui.OnSignUpScrollClicked(); });
                m.anonymousPanelParents.emplace_back(guest);
                m.memberPanelParents.emplace_back(accountCard(content->gameObject(), "MemberWelcome", "Welcome back",
                                                              "Your progress is saved to your account.", P::success, "check"));
                break;
            }
            case eTabMenu::Settings: QSettingsSceneBuilder::buildList(m, content->gameObject()); break;
            case eTabMenu::Games:
            case eTabMenu::Workouts:
            case eTabMenu::Lab: break;
        }
    }
}
