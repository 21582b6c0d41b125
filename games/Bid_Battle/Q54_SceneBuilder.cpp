/*
 * Assembles the game's scene in code and wires the two managers to it. registerScene files build
 * under the game id, and build reads its sizes and positions from sceneData when it runs, so
 * changes to them have to come earlier. It lays out the hall, the question panel, the effects and
 * the curtains, and then hands the created objects to the UI manager and the game manager. The
 * helpers at the top supply the animator controllers and the particle bursts.
 */
#include "games/Bid_Battle/Q54_SceneBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "games/GameScenes.h"
#include "engine/ui/UI.h"
#include "games/Bid_Battle/Q54_Art.h"
#include "games/Bid_Battle/Q54_GameManager.h"
#include "games/Bid_Battle/Q54_UIManager.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Higher orders are drawn in front: the effects at 5 show over the stage at 0, and the curtains at
// 10 cover both.
constexpr int kStageOrder = 0;
constexpr int kEffectsOrder = 5;
constexpr int kCurtainOrder = 10;

// "Idle" by default, "Move" plays the clip once and returns to "Idle".
std::shared_ptr<AnimatorController> moveController(std::shared_ptr<AnimationClip> move) {
    auto c = std::make_shared<AnimatorController>();
    c->addEmptyState("Idle", 1, true);
    // The state name is taken from Q54_UIManager, so both classes keep using the same one.
    c->addState(Q54_UIManager::kMoveState, std::move(move));
    c->addTransition(Q54_UIManager::kMoveState, "Idle").exitTime(1);
    return c;
}

// The curtain's wobble: the drape sways as the half slides.
std::shared_ptr<AnimatorController> curtainController() {
    // Built on the first call and then shared, so both curtain halves run on one controller.
    static std::shared_ptr<AnimatorController> c = [] {
        auto clip = std::make_shared<AnimationClip>("CurtainMove");
        // "Drape" has to match the name of the child that build creates under each half. Both
        // curves begin and end at scale 1 and angle 0, so the return to "Idle" shows no jump.
        clip->scale("Drape", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {0.3f, {0.95f, 1, 1}}, {0.6f, {1.03f, 1, 1}}, {0.9f, {1, 1, 1}}},
                                                  CurveInterpolation::Smooth));
        clip->rotation("Drape", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.3f, {0, 0, 1.5f}}, {0.6f, {0, 0, -1}}, {0.9f, {0, 0, 0}}},
                                                     CurveInterpolation::Smooth));
        return moveController(clip);
    }();
    return c;
}

// The auctioneer's gavel swing: up, then down on the pad, then back.
std::shared_ptr<AnimatorController> auctioneerController() {
    static std::shared_ptr<AnimatorController> c = [] {
        auto clip = std::make_shared<AnimationClip>("GavelSwing");
        // The swing begins and ends at 25 degrees, the rest angle build gives the arm; change both
        // together or the arm jumps. "Arm" must likewise match the child's name.
        clip->rotation("Arm", AnimationCurve<Vec3>({{0, {0, 0, 25}}, {0.22f, {0, 0, 55}}, {0.45f, {0, 0, -58}}, {0.8f, {0, 0, 25}}},
                                                   CurveInterpolation::Smooth));
        return moveController(clip);
    }();
    return c;
}

ParticleSystem* burst(GameObject* parent, const std::string& name, Vec3 at, Color color, int count, float speedMin, float speedMax,
                      float cone, float gravity, float life, float sizeMin, float sizeMax, uint64_t seed) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setPosition(at);
    auto* p = go->addComponent<ParticleSystem>();
    // All particles leave at time 0, which is why the duration need be no longer than one
    // lifetime.
    p->bursts = {{0, count}};
    p->startSpeedMin = speedMin;
    p->startSpeedMax = speedMax;
    p->coneAngle = cone;
    p->gravityModifier = gravity;
    p->startLifetime = life;
    p->duration = life;
    p->startSizeMin = sizeMin;
    p->startSizeMax = sizeMax;
    p->startColor = color;
    // The same colour with alpha 0, so the particles fade out without changing hue.
    p->endColor = Color(color.r, color.g, color.b, 0);
    p->seed = seed;
    p->sortingOrder = kEffectsOrder;
    return p;
}

} // namespace

Q54_SceneBuilder::SceneData& Q54_SceneBuilder::sceneData() {
    // Returned by reference, so a caller's changes stay in place for the next build.
    static SceneData d;
    return d;
}

void Q54_SceneBuilder::registerScene() { SceneManager::registerAddress(Q54_GameManager::kGameId, build); }

void games::scenes::Bid_Battle() { Q54_SceneBuilder::registerScene(); }

void Q54_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = 960, .background = d.background});

    // The hall.
    Canvas* stage = kit::worldCanvas(nullptr, "Stage", {1080, 1920}, cam, 1, kStageOrder);
    GameObject* hall = stage->gameObject();
    Image* wall = UI::image(hall, "Hall", Color::white(), Q54_Art::hall());
    wall->rectTransform()->stretchToParent();
    // The wall fills the canvas; as a raycast target it could take taps.
    wall->raycastTarget = false;
    kit::picture(hall, "Spotlight", Q54_Art::spotlight(), {900, 900}, {d.artPos.x, d.artPos.y});
    kit::picture(hall, "Easel", Q54_Art::easel(), {360, 420}, {d.artPos.x, d.artPos.y - d.frameSize * 0.45f});
    kit::picture(hall, "Frame", Q54_Art::frame(), {d.frameSize, d.frameSize}, d.artPos);
    Image* art = kit::picture(hall, "ArtPiece", Q54_Art::artPiece(0), {d.artSize, d.artSize}, d.artPos);

    // The auctioneer behind his podium, his arm and the pad it strikes.
    RectTransform* auctioneer = UI::object(hall, "Auctioneer", {240, 420});
    auctioneer->setAnchoredPosition(d.podiumPos);
    kit::picture(auctioneer->gameObject(), "Body", Q54_Art::auctioneer(), {200, 240}, {0, 90});
    RectTransform* arm = UI::object(auctioneer->gameObject(), "Arm", {130, 65});
    // The pivot lies 6.5 units from the left end (0.05 of 130), so the arm turns about its
    // shoulder instead of its middle.
    arm->setPivot({0.05f, 0.5f});
    arm->setAnchoredPosition({60, 85});
    arm->setLocalEulerAngles({0, 0, 25});
    Image* gavel = kit::picture(arm->gameObject(), "Gavel", Q54_Art::gavelArm(), {130, 65}, {0, 0});
    // Filling the arm's rectangle makes the picture follow its rotation.
    gavel->rectTransform()->stretchToParent();
    kit::picture(auctioneer->gameObject(), "Pad", Q54_Art::pad(), {90, 30}, {112, -2});
    // Created after the body, arm and pad, so it is drawn over them and the auctioneer appears to
    // stand behind it.
    kit::picture(auctioneer->gameObject(), "Podium", Q54_Art::podium(), {240, 220}, {0, -120});
    auto* character = auctioneer->gameObject()->addComponent<Animator>(auctioneerController());

    Image* crowd = kit::picture(hall, "Crowd", Q54_Art::crowd(), d.crowdSize, d.crowdPos);
    crowd->setColor(Color(1, 1, 1, 0.95f));

    // The question panel: the two bid cards, each an answer button.
    RectTransform* panel = UI::object(hall, "QuestionPanel", {1080, 420});
    panel->setAnchoredPosition(d.questionPanelPos);
    auto* group = panel->gameObject()->addComponent<CanvasGroup>();
    // The panel starts invisible; the game manager fades it in once the curtains have opened.
    group->alpha = 0;
    // hintPos is given in hall coordinates and converted to the panel's: -40 - (-250) = 210, the
    // top edge of the 420 high panel.
    Text* hint = kit::label(panel->gameObject(), "Hint", d.hint, d.hintFontSize, Color::rgba8(255, 236, 200),
                            {d.hintPos.x - d.questionPanelPos.x, d.hintPos.y - d.questionPanelPos.y}, {900, 80});
    hint->setBold(true);

    GameObject* managers = GameObject::create("Q54_Managers");
    managers->setActive(false);  // wakes once wired
    auto* game = managers->addComponent<Q54_GameManager>();
    auto* ui = managers->addComponent<Q54_UIManager>();
    Text* questionTexts[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        // With cards 480 wide and a gap of 40, the centres lie at -260 and 260, which leaves -20
        // to 20 free between them.
        const float x = (side == 0 ? -1.0f : 1.0f) * (d.cardSize.x + d.cardGap) * 0.5f;
        // The starting colour comes from the UI manager, which is why the managers are created
        // before the cards.
        Image* card = UI::image(panel->gameObject(), side == 0 ? "LeftBid" : "RightBid", ui->containerColors[0],
                                Q54_Art::bidCard(), d.cardSize);
        card->setType(ImageType::Sliced);
        card->rectTransform()->setAnchoredPosition({x, 0});
        auto* button = card->gameObject()->addComponent<Button>();
        button->targetGraphic = card;
        // The button applies no tint of its own, so the card keeps the colour it is given.
        button->transition = Transition::None;
        Ref<Q54_GameManager> g(game);
        // side is captured by value, so each button keeps its own 0 or 1, the numbers of
        // Q54_ANSWER_BUTTON.
        button->onClick.add(game, [g, side] {
            if (Q54_GameManager* m = g.get()) m->QuestionAnswered(side);
        });
        Text* t = UI::text(card->gameObject(), "Question", "", d.questionFontSize, d.questionTextColor);
        // The anchors leave a margin of 6% at the sides and 10% above and below; with a size delta
        // of 0 the text area is exactly that, 422.4 by 240 on a 480 by 300 card.
        t->rectTransform()->setAnchors({0.06f, 0.1f}, {0.94f, 0.9f});
        t->rectTransform()->setSizeDelta({0, 0});
        t->setBold(true);
        // With wrapping off, a long expression stays on one line and best fit shrinks it, from 92
        // down to 40 at the least.
        t->setWrap(false);
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = d.questionMinFontSize;
        t->resizeTextMaxSize = d.questionFontSize;
        // The text lies over the card and would otherwise be hit in place of the button's graphic.
        t->raycastTarget = false;
        questionTexts[side] = t;
        ui->questionContainers[static_cast<size_t>(side)] = card;
        ui->answerButtons[static_cast<size_t>(side)] = button;
    }

    // Effects over the stage.
    GameObject* confetti = GameObject::create("Confetti");
    static const Color kConfetti[4] = {Color::rgba8(255, 214, 64), Color::rgba8(240, 80, 90), Color::rgba8(90, 200, 240),
                                       Color::rgba8(120, 220, 110)};
    // A burst has one start colour, so the confetti takes four emitters of 28 pieces, 112 in all.
    // Their seeds run from 100 to 103, so they need not repeat one pattern.
    for (int i = 0; i < 4; ++i) {
        ParticleSystem* p = burst(confetti, "Confetti" + std::to_string(i), {d.artPos.x, d.artPos.y + 120, 0}, kConfetti[i], 28, 600,
                                  1150, 60, 170, 1.8f, 16, 28, 100 + static_cast<uint64_t>(i));
        p->sprite = SpriteFactory::white();
    }
    GameObject* sparks = GameObject::create("Sparks");
    // Follows the pad by hand: the pad is at 112, -2 from the podium position, here {412, 128},
    // and the sparks start 12 units above it at {412, 140}. Move both together.
    const Vec3 padAt{d.podiumPos.x + 112, d.podiumPos.y + 10, 0};
    burst(sparks, "SparksHot", padAt, Color::rgba8(255, 240, 150), 22, 250, 560, 180, 40, 0.45f, 8, 14, 7);
    burst(sparks, "SparksWhite", padAt, Color::white(), 12, 150, 380, 180, 20, 0.35f, 6, 10, 8);

    // The curtain halves over everything, and the valance above.
    Canvas* curtains = kit::worldCanvas(nullptr, "Curtains", {1080, 1920}, cam, 1, kCurtainOrder);
    Animator* halves[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // Three nested objects divide the work: the holder sets the place, the half carries the
        // Animator, and the clip changes just the drape, so the wobble leaves the half's own
        // position free for sliding.
        RectTransform* holder = UI::object(curtains->gameObject(), left ? "LeftCurtainHolder" : "RightCurtainHolder", {d.curtainWidth, 1920});
        // At 270 from the middle with a width of 580, the left half spans -560 to 20 and the right
        // -20 to 560. Closed, they overlap by 40 and reach past the canvas edges at -540 and 540.
        holder->setAnchoredPosition({(left ? -1.0f : 1.0f) * d.curtainHolderX, 0});
        RectTransform* half = UI::object(holder->gameObject(), left ? "LeftCurtain" : "RightCurtain", {d.curtainWidth, 1920});
        Image* drape = UI::image(half->gameObject(), "Drape", Color::white(), Q54_Art::curtain(left), {d.curtainWidth, 1920});
        // The pivot is on the outer edge and the next line puts it at the half's outer border, so
        // scaling moves the inner edge alone: at 0.95 it draws back by 29 units.
        drape->rectTransform()->setPivot({left ? 0.0f : 1.0f, 0.5f});
        drape->rectTransform()->setAnchoredPosition({(left ? -0.5f : 0.5f) * d.curtainWidth, 0});
        drape->raycastTarget = false;
        halves[side] = half->gameObject()->addComponent<Animator>(curtainController());
    }
    // 160 high and centred at 880, it covers 800 to 960, up to the canvas top. Being created last,
    // it hides the upper ends of the halves.
    Image* valance = kit::picture(curtains->gameObject(), "Valance", Q54_Art::valance(), {1080, 160}, {0, 880});
    (void)valance;

    ui->gameManager = game;
    ui->questionPanel = group;
    ui->artPieceContainer = art;
    for (int i = 0; i < Q54_Art::kArtPieceCount; ++i) ui->artPieces.push_back(Q54_Art::artPiece(i));
    ui->confetti = confetti;
    ui->sparks = sparks;
    ui->character = character;
    ui->leftCurtain = halves[0];
    ui->rightCurtain = halves[1];
    game->uiManager = ui;
    // Index 0 is the left card, matching the side its button reports; swapping these would show
    // each bid on the wrong button.
    game->leftQuestionText = questionTexts[0];
    game->rightQuestionText = questionTexts[1];
    // This has to stay last: CustomStart returns early when uiManager is empty, and the curtains
    // would then not be opened nor a question asked.
    managers->setActive(true);
}
