/*
 * Creates the framework's objects in code and wires them together: first the manager objects, then
 * the count-down and the game-over view, and last the links to the score manager and the shell's
 * seam. The two view builders create a hierarchy, hand its parts to a controller as references and
 * leave it hidden until a play needs it. The game-over controller picks its panel by index, so the
 * order in which the panels are built matters.
 */
#include "core/framework/QGameFrameworkBuilder.h"

#include <array>
#include <string>

#include "core/audio/QAnimationManager.h"
#include "core/audio/QAudioManager.h"
#include "core/audio/QSoundTables.h"
#include "core/framework/CountDownController.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QScoreManager.h"
#include "core/framework/QShellStandIn.h"
#include "core/framework/tutorial/QTutorialManager.h"
#include "core/framework/tutorial/TutorialTemplates.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

const Color kInk = Color::rgba8(30, 32, 40);
const Color kAccent = Color::rgba8(90, 110, 255);
const Color kMuted = Color::rgba8(110, 114, 130);

Text* label(GameObject* parent, const std::string& name, const std::string& s, int size, Vec2 pos, Vec2 box,
            Color c = kInk) {
    Text* t = UI::text(parent, name, s, size, c, TextAnchor::MiddleCenter, box);
    t->rectTransform()->setAnchoredPosition(pos);
    return t;
}

Button* button(GameObject* parent, const std::string& name, const std::string& caption, Vec2 pos, Color bg) {
    Button* b = UI::button(parent, name, caption, {420, 130}, bg);
    b->rectTransform()->setAnchoredPosition(pos);
    if (!b->targetGraphic) b->targetGraphic = b->getComponent<Image>();
    return b;
}

} // namespace

QGameFrameworkBuilder::Handles QGameFrameworkBuilder::build(Canvas* mainCanvas) {
    Handles h;
    GameObject* audioObject = GameObject::create("QAudioManager");
    h.audio = audioObject->addComponent<QAudioManager>();
    QSoundTables::fill(*h.audio);
    GameObject::create("QAnimationManager")->addComponent<QAnimationManager>();
    h.scores = GameObject::create("QScoreManager")->addComponent<QScoreManager>();
    h.tutorials = GameObject::create("QTutorialManager")->addComponent<QTutorialManager>();
    h.tutorials->tutorialControllerPrefab = &Tutorial::TutorialTemplates::buildController;

    h.countDown = buildCountDown();
    // The view needs a parent, so a canvas of sorting order 0 is made when none is passed.
    if (!mainCanvas) mainCanvas = UI::canvas("MainCanvas", 0);
    h.gameOver = buildGameOverView(mainCanvas->gameObject(), &h.gameOverView);
    h.scores->gameOverController = h.gameOver;

    auto& ui = Seam<IQUIManager>::get();
    ui.countDownController = h.countDown;
    ui.GameOverParentView = h.gameOverView;
    // A canvas already registered stays, even when the view was put on another one.
    if (!ui.mainCanvas) ui.mainCanvas = mainCanvas;
    GameObject::create("QShellStandIn")->addComponent<QShellStandIn>();
    return h;
}

CountDownController* QGameFrameworkBuilder::buildCountDown() {
    Canvas* canvas = UI::canvas("CountDownCanvas", kCountDownSortingOrder);
    GameObject* root = canvas->gameObject();
    // The controller sits on the canvas, not on the panel, so hiding the panel between runs leaves
    // the controller active.
    auto* cd = root->addComponent<CountDownController>();

    RectTransform* panel = UI::object(root, "CountDownPanel");
    panel->stretchToParent();
    Image* bg = UI::image(panel->gameObject(), "CountDownBg", Color{0, 0, 0, 0});
    bg->rectTransform()->stretchToParent();
    Image* top = UI::panel(panel->gameObject(), "CountDownTop", Color::white(), 48, {760, 300});
    RectTransform* topRt = top->rectTransform();
    // Anchored to the middle of the canvas's top edge: y = 400 puts the 300 high panel wholly
    // above the screen, and the controller's target of -250 brings it down into view.
    topRt->setAnchors({0.5f, 1}, {0.5f, 1});
    topRt->setAnchoredPosition({cd->topPanelStartPosition.x, cd->topPanelStartPosition.y});
    Text* caption = label(top->gameObject(), "CountDownCaption", "Get ready", 44, {0, 80}, {700, 70}, kMuted);
    (void)caption;
    Text* number = label(top->gameObject(), "CountDownNumber", "", 120, {0, -40}, {700, 160}, kAccent);
    number->setBold(true);

    // The panel's count-down animation: the numbers follow the sounds (0.5, 1.5, 2.5, 3.5 s).
    auto clip = std::make_shared<AnimationClip>("CountDown", kCountDownClipSeconds);
    Ref<Text> numberRef(number);
    // The times derive from the controller: its 0.3 s fade and 0.2 s slide give 0.5, and its
    // sounds are 1 s apart, so a change there needs one here. The empty step at 0 clears the "GO!"
    // left by the last run.
    const std::array<std::pair<float, const char*>, 5> steps{{{0, ""}, {0.5f, "3"}, {1.5f, "2"}, {2.5f, "1"}, {3.5f, "GO!"}}};
    for (const auto& [time, text] : steps) {
        std::string s = text;
        clip->event(time, [numberRef, s](GameObject&) {
            if (Text* t = numberRef.get()) t->setText(s);
        });
    }
    auto* anim = panel->gameObject()->addComponent<Animation>(clip);
    // The clip starts by itself with the panel, which keeps the numbers in step with the sounds;
    // no code here starts it.
    anim->playAutomatically = true;

    cd->_countDownParentPanel = panel->gameObject();
    cd->_countDownTopBGTr = topRt;
    cd->_countDownPanelBg = bg;
    // Its length also sets when the count-down closes, so the controller and the animation share
    // one clip.
    cd->introCountdownAnimationClip = clip;
    // OutBack runs a little past the target and settles back, in place of the controller's default
    // OutQuad.
    cd->moveEase = Ease::OutBack;
    panel->gameObject()->setActive(false);
    return cd;
}

GameOverController* QGameFrameworkBuilder::buildGameOverView(GameObject* parent, GameObject** viewRoot) {
    RectTransform* view = UI::object(parent, "GameOverView");
    view->stretchToParent();
    GameObject* root = view->gameObject();
    // The controller stays active while its view is hidden: it is filled at submission.
    auto* c = GameObject::create("GameOverController")->addComponent<GameOverController>();
    Image* bg = UI::image(root, "GameOverBg", Color::rgba8(244, 245, 250));
    bg->rectTransform()->stretchToParent();

    // The order must match the values of eGameOverCase, since the controller picks the panel by
    // that number.
    const std::array<const char*, 3> titles{"First Try!", "Nice Try!", "New Record!"};
    for (size_t i = 0; i < titles.size(); ++i) {
        RectTransform* panel = UI::object(root, std::string("GameOverCase") + std::to_string(i));
        panel->stretchToParent();
        GameObject* p = panel->gameObject();
        c->GameOverSubCasesParent.emplace_back(p);

        label(p, "Title", titles[i], 84, {0, 700}, {1000, 120}, kAccent)->setBold(true);
        c->tmGameOverMessages.emplace_back(label(p, "Message", "", 48, {0, 590}, {1000, 80}, kMuted));
        label(p, "ScoreCaption", "Score", 40, {-230, 440}, {420, 60}, kMuted);
        c->tmCurrentScores.emplace_back(label(p, "Score", "0", 96, {-230, 350}, {420, 120}));
        if (i != 0) {  // a first try has no previous best to show
            label(p, "BestCaption", "Best", 40, {230, 440}, {420, 60}, kMuted);
            // This list gets two entries, not three, so its index is not the case number: case 1
            // has entry 0. The controller writes to all entries alike.
            c->tmBestScores.emplace_back(label(p, "BestScore", "0", 96, {230, 350}, {420, 120}));
        }
        c->tmBestStatDescriptions.emplace_back(label(p, "StatName", "", 40, {0, 200}, {1000, 60}, kMuted));
        label(p, "StatNowCaption", "This play", 34, {-230, 130}, {420, 50}, kMuted);
        c->tmCurrentStats.emplace_back(label(p, "StatNow", "0", 64, {-230, 60}, {420, 90}));
        label(p, "StatBestCaption", "Your best", 34, {230, 130}, {420, 50}, kMuted);
        c->tmBestStatValues.emplace_back(label(p, "StatBest", "0", 64, {230, 60}, {420, 90}));

        label(p, "PercentileCaption", "Better than this share of players", 36, {0, -80}, {1000, 60}, kMuted);
        Image* track = UI::panel(p, "PercentileTrack", Color::rgba8(220, 222, 232), 20, {900, 40});
        track->rectTransform()->setAnchoredPosition({0, -200});
        Image* fill = UI::image(track->gameObject(), "PercentileFill", kAccent, SpriteFactory::roundedRect(20));
        fill->rectTransform()->stretchToParent();
        fill->setType(ImageType::Filled);
        fill->setFillMethod(FillMethod::Horizontal);
        fill->setFillOrigin(0);
        fill->setFillAmount(0);
        c->percentileImageFill.emplace_back(fill);
        // A child of the track, so an anchor x of 0.5 lies at the same point as the end of a
        // half-filled bar. The starting anchors and offset are those resetPercentile restores.
        RectTransform* marker = UI::object(track->gameObject(), "PercentileMarker", {200, 70});
        marker->setAnchors({0, 1}, {0, 1});
        marker->setAnchoredPosition({0, 90});
        label(marker->gameObject(), "PercentileText", "0", 44, {0, 0}, {200, 70}, kAccent);
        c->percentileMarkers.emplace_back(marker->gameObject());

        // Home and Play again, each 420 wide, span -440 to 440, and Continue lies across both at
        // the centre; this works because the controller shows either the pair or Continue.
        c->GameOverReturnHomeButtons.emplace_back(button(p, "HomeButton", "Home", {-230, -420}, kMuted));
        c->GameOverRestartButtons.emplace_back(button(p, "RestartButton", "Play again", {230, -420}, kAccent));
        c->GameOverContinueWorkoutButtons.emplace_back(button(p, "ContinueWorkoutButton", "Continue", {0, -420}, kAccent));
        c->GameOverCheckOutLabButtons.emplace_back(button(p, "LabButton", "Check out the Lab", {0, -590}, kMuted));
        // Each panel is off as well as the root, so showing the root before a result is filled in
        // shows only the background.
        p->setActive(false);
    }
    root->setActive(false);
    if (viewRoot) *viewRoot = root;
    return c;
}
