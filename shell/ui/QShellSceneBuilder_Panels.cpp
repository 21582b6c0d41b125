// The in-game top bar (on its own overlay canvas), the survey after a game is left, the
// offline panel and the weekly streak report's container.
#include <string>

#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

// Sorting order of the top bar's canvas: above the games' canvases, below the count-down
// and the loading scene.
constexpr int kTopBarSortingOrder = 45;

// The top is measured from the card's upper edge: at 50 the box ends at 170, which leaves 10
// before the offline panel's body text at 180.
Text* dialogTitle(GameObject* card, const std::string& text, float top) {
    Text* t = fittedLabel(card, "Title", text, 50, 34, P::ink, TextAnchor::MiddleCenter, {840, 120});
    atTop(t->rectTransform(), top, {840, 120});
    t->setBold(true);
    t->setWrap(true);
    return t;
}

} // namespace

// Takes no parent, as the bar gets a canvas of its own. The exit button is handed over without a
// click handler, unlike the dialogs' buttons below.
void QShellSceneBuilder::buildTopBar(QUIManager& m) {
    Canvas* canvas = UI::canvas("TopBarCanvas", kTopBarSortingOrder);
    Image* bar = UI::image(canvas->gameObject(), "TopbarPanelParent", P::card);
    engine::UI::place(bar->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, L::topBarHeight}, {0.5f, 1});
    // The group lets one alpha value apply to the bar and everything in it.
    bar->gameObject()->addComponent<CanvasGroup>();
    Image* line = UI::image(bar->gameObject(), "Line", P::line);
    engine::UI::place(line->rectTransform(), {0, 0}, {1, 0}, {0, 0}, {0, 3}, {0.5f, 0});
    line->raycastTarget = false;

    Button* exit = button(bar->gameObject(), "ExitButton", "", L::exitButtonSize, P::button, P::ink);
    engine::UI::place(exit->rectTransform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, L::exitButtonSize, {0, 0.5f});
    Image* cross = UI::image(exit->gameObject(), "Icon", P::ink, SpriteFactory::icon("cross", 96), {56, 56});
    cross->raycastTarget = false;
    m.TopbarExitGameButton = exit;

    Text* title = label(bar->gameObject(), "TopbarTimerTitle", "Time", L::timerTitleSize, P::muted, TextAnchor::MiddleCenter, {300, 44});
    atTop(title->rectTransform(), 22, {300, 44});
    m.TopbarTimerTitle = title;
    // The title box runs from 22 to 66 and the timer from 66 to 146, so they touch without
    // overlapping.
    Text* timer = label(bar->gameObject(), "TopbarTimerText", "", L::timerTextSize, P::ink, TextAnchor::MiddleCenter, {400, 80});
    atTop(timer->rectTransform(), 66, {400, 80});
    timer->setBold(true);
    m.TopbarTimerText = timer;

    // Switches off the bar and not its canvas, so showing the bar again means activating
    // TopbarPanelParent.
    bar->gameObject()->setActive(false);
    m.TopbarPanelParent = bar->gameObject();
}

// Builds the survey hidden. It reads six entries of kSurveyAnswers, so that table must hold at
// least as many.
void QShellSceneBuilder::buildSurvey(QUIManager& m, GameObject* parent) {
    constexpr int n = 6;
    const float buttonsTop = 220;
    // The title area, six rows and a foot of 170. The skip button takes 40 to 140 of that foot,
    // which leaves 30 above it besides the last row's spacing.
    const float height = buttonsTop + n * (L::dialogButtonSize.y + L::dialogButtonSpacing) + 170;
    GameObject* root = nullptr;
    Image* c = dialog(parent, "CancellationSurvey", height, &root);
    dialogTitle(c->gameObject(), "Why did you leave the game?", 60);
    for (int i = 0; i < n; ++i) {
        Button* answer = button(c->gameObject(), "SurveyAnswer" + std::to_string(i), kSurveyAnswers[i], L::dialogButtonSize,
                                P::primarySoft, P::primary, 40);
        atTop(answer->rectTransform(), buttonsTop + i * (L::dialogButtonSize.y + L::dialogButtonSpacing), L::dialogButtonSize);
        // The index is captured by value, so each button reports its own number from 0 to 5.
        // Reordering kSurveyAnswers changes which answer a number stands for.
        bind(answer, &m, [i](QUIManager& ui) { ui.onCancellationSurveyAnswered(i); });
    }
    Button* skip = button(c->gameObject(), "SurveySkip", "Not now", {400, 100}, P::card, P::muted, 38);
    atBottom(skip->rectTransform(), 40, {400, 100});
    // Looks the container up when clicked, because the member is not set until the end of this
    // method.
    bind(skip, &m, [](QUIManager& ui) { ui.setStateOfViewParent(ui.cancellationSurveyContainer.get(), false, false); });
    root->setActive(false);
    m.cancellationSurveyContainer = root;
}

// Builds the offline dialog hidden, with one row for each of the first three entries of
// kOfflineGames.
void QShellSceneBuilder::buildOfflinePanel(QUIManager& m, GameObject* parent) {
    constexpr int n = 3;
    const float gamesTop = 330;
    // The foot of 180 holds the reconnect button, which spans 40 to 150 from the bottom. At the
    // top the body text ends at 300, which leaves 30 before the first game.
    const float height = gamesTop + n * (L::offlineGameHeight + L::dialogButtonSpacing) + 180;
    GameObject* root = nullptr;
    Image* c = dialog(parent, "OfflinePanel", height, &root);
    dialogTitle(c->gameObject(), "You are offline", 50);
    Text* body = fittedLabel(c->gameObject(), "Body", "Check your connection. Meanwhile, these games play without one:", 36, 26,
                             P::muted, TextAnchor::MiddleCenter, {840, 120});
    atTop(body->rectTransform(), 180, {840, 120});
    body->setWrap(true);
    for (int i = 0; i < n; ++i) {
        // A string of its own, which the click handler below copies, so the id outlives this pass
        // of the loop.
        const std::string id = kOfflineGames[i];
        const Vec2 size{L::dialogButtonSize.x, L::offlineGameHeight};
        // The caption stays empty because the row draws its own icon and name: the icon spans 20
        // to 130 from the left and the name 160 to 800.
        Button* game = button(c->gameObject(), "OfflineGame_" + id, "", size, P::page, P::ink);
        atTop(game->rectTransform(), gamesTop + i * (L::offlineGameHeight + L::dialogButtonSpacing), size);
        Image* icon = UI::image(game->gameObject(), "Icon", Color::white(), ProceduralArt::icon(id, 128), {110, 110});
        engine::UI::place(icon->rectTransform(), {0, 0.5f}, {0, 0.5f}, {20, 0}, {110, 110}, {0, 0.5f});
        icon->raycastTarget = false;
        Text* name = fittedLabel(game->gameObject(), "Name", GameSelectorController::titleOf(id), 42, 28, P::ink);
        engine::UI::place(name->rectTransform(), {0, 0.5f}, {0, 0.5f}, {160, 0}, {640, 80}, {0, 0.5f});
        name->setBold(true);
        bind(game, &m, [id](QUIManager& ui) { ui.StartOfflineGame(id); });
    }
    Button* reconnect = button(c->gameObject(), "ReconnectButton", "Reconnect", {500, 110}, P::primary, P::white, 40);
    atBottom(reconnect->rectTransform(), 40, {500, 110});
    bind(reconnect, &m, [](QUIManager& ui) { ui.ReconnectButtonClicked(); });
    root->setActive(false);
    m.offlinePanelParent = root;
}

// The height is fixed at 900, so the parts are placed by hand: star 190 to 360, text 390 to 590,
// and the button's upper edge at 750.
void QShellSceneBuilder::buildStreakReportContainer(QUIManager& m, GameObject* parent) {
    GameObject* root = nullptr;
    Image* c = dialog(parent, "WeeklyStreakReport", 900, &root);
    dialogTitle(c->gameObject(), "Your week", 50);
    Image* flame = UI::image(c->gameObject(), "Star", P::gold, SpriteFactory::star(240, 5), {170, 170});
    atTop(flame->rectTransform(), 190, {170, 170});
    flame->raycastTarget = false;
    Text* text = fittedLabel(c->gameObject(), "StreakReportText", "", 44, 30, P::ink, TextAnchor::MiddleCenter, {800, 200});
    atTop(text->rectTransform(), 390, {800, 200});
    text->setWrap(true);
    m.streakReportText = text;
    Button* close = button(c->gameObject(), "CloseStreakReportButton", "Continue", {500, 110}, P::primary, P::white, 40);
    atBottom(close->rectTransform(), 40, {500, 110});
    bind(close, &m, [](QUIManager& ui) { ui.onCloseStreakReportClicked(); });
    // Keeps the image behind the button as well, taken from its target graphic because button()
    // returns just the Button.
    m.streakReportContinueButtonImage = refCast<Image>(close->targetGraphic);
    // Hides the root, which holds the card, so activating the stored container brings back the
    // whole dialog.
    root->setActive(false);
    m.steakWeeklyReportContainer = root;
}
