// The calibration's views: the intro (three parts that slide in, then the next button), the
// fit test's info panel, and the plan-loading view with the suggested workout.
#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoImage.h"
#include "engine/video/VideoPlayer.h"
#include "shell/onboarding/QOnboardingArt.h"
#include "shell/onboarding/QOnboardingBuilder.h"
#include "shell/onboarding/QOnboardingLayout.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/onboarding/fittest/FitTestArt.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;
using OL = QOnboardingLayout;

namespace {

// A part of the intro: centred in its parent, its pivot at (0.5, pivotY), waiting off screen.
RectTransform* introPart(GameObject* parent, const std::string& name, Vec2 size, float pivotY, float startY) {
    RectTransform* rt = UI::object(parent, name, size);
    // The pivot decides what startY measures: the part's bottom edge for pivotY 0, its middle for
    // 0.5 and its top edge for 1. It is set before the position, which refers to it.
    rt->setPivot({0.5f, pivotY});
    // With x at 1200 a part 940 wide has its left edge at 1200 - 470 = 730, beyond the canvas's
    // right edge at 540 from the centre, so none of it shows while it waits.
    rt->setAnchoredPosition({OL::offScreenX, startY});
    return rt;
}

// The second size given to fittedLabel is two thirds of the first in integer arithmetic, so it
// rounds down: 64 gives 42 and 38 gives 25. Wrapping is switched on for all texts made here.
Text* introText(GameObject* parent, const std::string& name, const std::string& s, int size, Vec2 box, TextAnchor align) {
    Text* t = fittedLabel(parent, name, s, size, size * 2 / 3, P::introText, align, box);
    t->setWrap(true);
    return t;
}

// One line of the intro's skill card: an icon in a disc and its text.
void skillRow(GameObject* card, int i, const char* icon, const std::string& text) {
    // Rows 0, 1 and 2 start at 110, 196 and 282. The last disc ends at 350 in a card 380 high, so
    // a fourth row, at 368, would need a taller card.
    const float top = 110 + i * 86.0f;
    Image* disc = UI::image(card, "SkillIcon" + std::to_string(i), P::introAccent, SpriteFactory::circle(128), {68, 68});
    atTopLeft(disc->rectTransform(), 50, top, {68, 68});
    // Decoration takes no raycasts, so it can't catch a touch meant for something else.
    disc->raycastTarget = false;
    Image* glyph = UI::image(disc->gameObject(), "Glyph", P::white, SpriteFactory::icon(icon, 96), {40, 40});
    glyph->raycastTarget = false;
    Text* t = introText(card, "Skill" + std::to_string(i), text, 38, {760, 68}, TextAnchor::MiddleLeft);
    // The disc ends at 50 + 68 = 118, which leaves 22 units before the text at 140. Both are 68
    // high and share the same top, so the text's middle lines up with the icon's.
    atTopLeft(t->rectTransform(), 140, top, {760, 68});
}

// A numbered step of the info panel.
void infoStep(GameObject* parent, int i, const std::string& text) {
    // Steps 0, 1 and 2 start at 700, 870 and 1040, below the row of shapes that ends at 330 + 300
    // = 630.
    const float top = OL::infoStepsTop + i * OL::infoStepHeight;
    Image* disc = UI::image(parent, "StepNumber" + std::to_string(i), P::introAccent, SpriteFactory::circle(128), {96, 96});
    atTopLeft(disc->rectTransform(), OL::sideMargin, top, {96, 96});
    disc->raycastTarget = false;
    // The index counts from 0 and the shown number from 1.
    Text* n = label(disc->gameObject(), "Number", std::to_string(i + 1), 48, P::white, TextAnchor::MiddleCenter, {96, 96});
    n->setBold(true);
    Text* t = introText(parent, "Step" + std::to_string(i), text, 42, {820, 140}, TextAnchor::MiddleLeft);
    // The text box is 140 high and the disc 96, so it starts half the difference, 22, higher to
    // share the disc's middle. For step 0 the disc's middle is 700 + 48 = 748 and the text's is
    // 678 + 70 = 748.
    atTopLeft(t->rectTransform(), OL::sideMargin + 130, top - 22, {820, 140});
}

} // namespace

// Puts the intro, the info panel and the plan-loading view under one calibration page, each later
// one lying over those before it. The info panel and the plan view are closed on their own, while
// the intro stays active inside the closed page, so opening the page brings up the intro with its
// parts still off screen.
void QOnboardingBuilder::buildCalibration(QOnboardingManager& m, GameObject* root) {
    RectTransform* calibration = page(root, "CalibrationParent", P::introDark);
    GameObject* c = calibration->gameObject();
    m.CalibrationParent = c;
    QOnboardingArt::backdrop(c);

    // ---- intro ----
    RectTransform* intro = UI::object(c, "CalibrationIntroParent");
    intro->stretchToParent();
    m.CalibrationIntroParent = intro->gameObject();
    RectTransform* part1 = introPart(intro->gameObject(), "CalibrationIntroPart1", OL::introPart1Size, 0.5f, 0);
    RectTransform* aim = QOnboardingArt::target(part1->gameObject(), "Target", OL::introPictureSize);
    atTop(aim, 0, {OL::introPictureSize, OL::introPictureSize});
    Text* heading = introText(part1->gameObject(), "Heading", "Let's calibrate your training", 64, {900, 170}, TextAnchor::MiddleCenter);
    // The heading begins 20 below the picture, at 240, and ends at 410, just inside the part's
    // height of 420.
    atTop(heading->rectTransform(), OL::introPictureSize + 20, {900, 170});
    heading->setBold(true);
    m.calibrationIntroPart1 = part1;

    // With the pivot at the bottom edge, the card waits with that edge at 60 and its top at 440.
    // At its final -180 it spans -180 to 200.
    RectTransform* part2 = introPart(intro->gameObject(), "CalibrationIntroPart2", OL::introPart2Size, 0, OL::introPart2StartY);
    Image* skills = UI::panel(part2->gameObject(), "Card", Color{1, 1, 1, 0.08f}, 36, OL::introPart2Size);
    // The card fills the part instead of being placed by itself, so moving the part carries the
    // card and its rows along.
    skills->rectTransform()->stretchToParent();
    skills->raycastTarget = false;
    Text* skillsTitle = introText(skills->gameObject(), "Title", "A short fit test measures your", 40, {840, 70}, TextAnchor::MiddleLeft);
    atTopLeft(skillsTitle->rectTransform(), 50, 26, {840, 70});
    skillsTitle->setAlpha(0.75f);
    skillRow(skills->gameObject(), 0, "play", "Speed: how fast you react");
    skillRow(skills->gameObject(), 1, "star", "Memory: what you keep in mind");
    skillRow(skills->gameObject(), 2, "heart", "Attention: what you pick out");
    m.calibrationIntroPart2 = part2;

    // This part hangs from its top edge, which ends at -300. That leaves 120 units below the
    // card's final bottom edge at -180, and the two come together from opposite directions.
    RectTransform* part3 = introPart(intro->gameObject(), "CalibrationIntroPart3", OL::introPart3Size, 1, OL::introPart3StartY);
    Text* part3Text = introText(part3->gameObject(), "Text",
                                "Three short levels, about a minute in all. Your workouts are then tailored to you.", 42,
                                OL::introPart3Size, TextAnchor::MiddleCenter);
    part3Text->rectTransform()->stretchToParent();
    m.calibrationIntroPart3 = part3;

    Button* next = button(intro->gameObject(), "CalibrationIntroNextButton", "Next", OL::wideButtonSize, P::primary, P::white,
                          OL::buttonTextSize);
    atBottom(next->rectTransform(), OL::wideButtonBottom, OL::wideButtonSize);
    // The button is built active; the manager's start() switches it to its hidden state before the
    // intro is first used.
    m.calibrationIntroNextButton = next;

    // ---- the fit test's info panel ----
    RectTransform* info = UI::object(c, "CalibrationInfoParent");
    info->stretchToParent();
    m.CalibrationInfoParent = info->gameObject();
    RectTransform* part = UI::object(info->gameObject(), "CalibrationGameInfoPart1");
    part->stretchToParent();
    GameObject* p = part->gameObject();
    m.calibrationGameInfoPart1 = p;
    Text* title = introText(p, "Title", "How the fit test works", 64, {960, 110}, TextAnchor::MiddleCenter);
    atTop(title->rectTransform(), OL::infoTitleTop, {960, 110});
    title->setBold(true);
    // A row of the test's shapes, one of them marked as a target.
    Image* strip = UI::panel(p, "Shapes", Color{1, 1, 1, 0.08f}, 36, OL::infoPictureSize);
    atTop(strip->rectTransform(), OL::infoPictureTop, OL::infoPictureSize);
    strip->raycastTarget = false;
    const auto& shapes = FitTestArt::shapeSprites();
    // At most five shapes are shown, and fewer if there are fewer sprites, so the index can't pass
    // the end of the list.
    for (int i = 0; i < 5 && i < static_cast<int>(shapes.size()); ++i) {
        // The centres are -360, -180, 0, 180 and 360, which keeps the row symmetric for five
        // shapes. With fewer sprites the row is filled from the left and isn't centred again.
        const float x = -360 + i * 180.0f;
        if (i == 1) {
            // The ring is made before its shape so that it lies behind it. At 170 across it leaves
            // a margin of 25 around the 120 wide shape, and still ends 35 short of the
            // neighbouring shapes.
            Image* mark = UI::image(strip->gameObject(), "TargetRing", P::gold, SpriteFactory::ring(256, 16), {170, 170});
            mark->rectTransform()->setAnchoredPosition({x, 0});
            mark->raycastTarget = false;
        }
        Image* s = UI::image(strip->gameObject(), "Shape" + std::to_string(i), Color::white(), shapes[static_cast<size_t>(i)], {120, 120});
        s->rectTransform()->setAnchoredPosition({x, 0});
        s->setPreserveAspect(true);
        s->raycastTarget = false;
    }
    infoStep(p, 0, "Remember the shapes shown before each level.");
    infoStep(p, 1, "Tap those shapes as they fall and leave the others.");
    infoStep(p, 2, "Each level is faster than the last: be quick and sure.");
    Button* play = button(p, "CalibrationPlayButton", "Start the fit test", OL::wideButtonSize, P::primary, P::white, OL::buttonTextSize);
    atBottom(play->rectTransform(), OL::wideButtonBottom, OL::wideButtonSize);
    m.calibrationGameInfoPart1PlayButton = play;
    // Closed separately from the page, since otherwise it would show over the intro as soon as the
    // page opens.
    info->gameObject()->setActive(false);

    buildPlanLoading(m, c);
    c->setActive(false);
}

// Builds the plan view in its starting state: logo unfilled, suggestion transparent, video and
// button inactive. The texts and the icon that depend on the plan are left empty and are reached
// later through the manager's fields.
void QOnboardingBuilder::buildPlanLoading(QOnboardingManager& m, GameObject* calibration) {
    RectTransform* view = page(calibration, "Calibration_ReadyToPlayView", P::page);
    GameObject* v = view->gameObject();
    m.Calibration_ReadyToPlayView = v;

    // The logo: its ring and letter fill while the plan loads.
    const QOnboardingArt::Logo logo = QOnboardingArt::logo(v, "PlanLoadingLogo", OL::planLogoSize, P::primarySoft, P::primary);
    atTop(logo.root, OL::planLogoTop, {OL::planLogoSize, OL::planLogoSize});
    logo.ring->setType(ImageType::Filled);
    logo.ring->setFillMethod(FillMethod::Radial360);
    logo.ring->setFillOrigin(2);
    // Ring and letter both start at 0, so at first only the disc of the logo shows. The ring then
    // fills around its centre and the letter along its height, each through its own amount.
    logo.ring->setFillAmount(0);
    logo.letter->setType(ImageType::Filled);
    logo.letter->setFillMethod(FillMethod::Vertical);
    logo.letter->setFillOrigin(0);
    logo.letter->setFillAmount(0);
    m.planIsLoadingBgLogo = logo.disc;
    m.planIsLoadingLogoOuterRing = logo.ring;
    m.planIsLoadingLogoLetter = logo.letter;

    Text* title = fittedLabel(v, "ReadyToPlayTitle", "", OL::planTitleText, 40, Color::black(), TextAnchor::MiddleCenter,
                              OL::planTitleSize);
    atTop(title->rectTransform(), OL::planTitleTop, OL::planTitleSize);
    title->setBold(true);
    title->setWrap(true);
    m.tmReadyToPlayMessageTitle = title;
    Text* subtitle = fittedLabel(v, "PlanIsLoadingTitle", "", OL::planSubtitleText, 28, Color::black(), TextAnchor::MiddleCenter,
                                 OL::planSubtitleSize);
    atTop(subtitle->rectTransform(), OL::planSubtitleTop, OL::planSubtitleSize);
    subtitle->setWrap(true);
    m.tmPlanIsLoadingTitle = subtitle;

    // The suggestion: first its video, then its card.
    RectTransform* suggestion = UI::object(v, "SuggestedWorkoutParent");
    // The suggestion starts 730 below the view's top, under the subtitle that ends at 690. Tops
    // inside it count from there, so its card, 740 high, ends at 1470 in the view, clear of the
    // button whose upper edge is at 1920 - 240 = 1680.
    inset(suggestion, 0, OL::suggestionTop, 0, 0);
    m.suggestedWorkoutParent = suggestion->gameObject()->addComponent<CanvasGroup>();
    // This alpha covers the video and the card together, and the card has another of its own. The
    // video can thus be shown while the card stays hidden, but the card needs both alphas raised.
    m.suggestedWorkoutParent->alpha = 0;

    RectTransform* frame = UI::object(suggestion->gameObject(), "SuggestedWorkoutVideoContainer", OL::videoSize);
    atTop(frame, 40, OL::videoSize);
    auto* player = frame->gameObject()->addComponent<VideoPlayer>();
    RectTransform* pictureRt = UI::object(frame->gameObject(), "Picture");
    pictureRt->stretchToParent();
    auto* picture = pictureRt->gameObject()->addComponent<VideoImage>();
    // The player sits on the frame and the picture on a child, so the picture has to be told which
    // player to draw from.
    picture->player = player;
    picture->raycastTarget = false;
    // Besides the alpha above, the frame has to be made active before the video can appear.
    frame->gameObject()->setActive(false);
    m.suggestedWorkoutVideoContainer = frame->gameObject();
    m.suggestedVideoPlayer = player;
    m.suggestedVideoImage = picture;
    // The clips are appended in their declared order, so this must run only once for a manager or
    // the list would hold them twice.
    for (const char* clip : kSuggestedClips) m.suggestedVideoClips.emplace_back(clip);

    Image* panel = card(suggestion->gameObject(), "SuggestedWorkoutPanel", OL::suggestionCardSize);
    // The card covers 0 to 740 and the video 40 to 591, so they share the same space. The card is
    // made later and lies over the video when both are visible.
    atTop(panel->rectTransform(), 0, OL::suggestionCardSize);
    panel->raycastTarget = false;
    m.suggestedWorkoutPanel = panel->gameObject()->addComponent<CanvasGroup>();
    m.suggestedWorkoutPanel->alpha = 0;
    Text* caption = label(panel->gameObject(), "Caption", "Your suggested workout", 36, P::primary, TextAnchor::MiddleCenter, {900, 60});
    atTop(caption->rectTransform(), 36, {900, 60});
    caption->setBold(true);
    Image* icon = UI::image(panel->gameObject(), "SuggestedWorkoutIcon", Color::white(), nullptr, OL::suggestionPictureSize);
    atTop(icon->rectTransform(), 116, OL::suggestionPictureSize);
    icon->setPreserveAspect(true);
    icon->raycastTarget = false;
    m.suggestedWorkoutIcon = icon;
    Text* name = fittedLabel(panel->gameObject(), "SuggestedWorkoutName", "", 52, 36, P::ink, TextAnchor::MiddleCenter, {900, 80});
    atTop(name->rectTransform(), 540, {900, 80});
    name->setBold(true);
    m.suggestedWorkoutNameText = name;
    Text* description = fittedLabel(panel->gameObject(), "SuggestedWorkoutDescription", "", 38, 26, P::muted, TextAnchor::UpperCenter,
                                    {880, 140});
    atTop(description->rectTransform(), 630, {880, 140});
    description->setWrap(true);
    m.suggestedWorkoutDescriptionText = description;

    Button* letsPlay = button(v, "LetsPlayButton", "Let's play", OL::wideButtonSize, P::primary, P::white, OL::buttonTextSize);
    atBottom(letsPlay->rectTransform(), OL::wideButtonBottom, OL::wideButtonSize);
    // The button belongs to the view and not to the suggestion, so its display doesn't follow the
    // suggestion's alpha. It is closed by itself, and opening the view doesn't bring it up.
    letsPlay->gameObject()->setActive(false);
    m.LetsPlayButton = letsPlay;
    v->setActive(false);
}
