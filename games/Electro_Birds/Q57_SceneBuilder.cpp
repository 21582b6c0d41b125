/*
 * Assembles the game's object tree in code and connects its components by reference. Registration
 * stores build under the game id; when it runs, it creates the two managers first, then the canvas
 * and its layers, filling in the level manager's references as each object appears. Measurements
 * come from the shared sceneData, mostly in world units that pass through u on their way to the
 * canvas. Birds are not made here at once: the pool receives a factory that calls makeBird.
 * Several objects start hidden or transparent, because the level manager's intro reveals them.
 */
#include "games/Electro_Birds/Q57_SceneBuilder.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "games/GameScenes.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITweens.h"
#include "games/Electro_Birds/Q57_Art.h"
#include "games/Electro_Birds/Q57_Bird.h"
#include "games/Electro_Birds/Q57_BirdPoolController.h"
#include "games/Electro_Birds/Q57_Cable.h"
#include "games/Electro_Birds/Q57_GameManager.h"
#include "games/Electro_Birds/Q57_LevelManager.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Game_Scripts::Q57::Q57_Cable;

namespace {

// World units to the canvas's reference units.
float u(float worldUnits) { return worldUnits * Q57_SceneBuilder::sceneData().unitsPerWorldUnit; }
// At the default 32 units per world unit, {1.4, 1.2} becomes {44.8, 38.4}. Values already in
// reference units, such as canvasSize and backgroundSize, must not pass through here.
Vec2 u(Vec2 w) { return {u(w.x), u(w.y)}; }

// Takes the position before the size, the reverse of kit::picture, and expects both in reference
// units, so callers convert world units first.
Image* picture(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 at, Vec2 size, Color c = Color::white()) {
    Image* img = kit::picture(parent, name, std::move(sprite), size, at);
    img->setColor(c);
    return img;
}

// A layer as large as its parent; a CanvasGroup or the active flag on it then governs everything
// placed under it.
RectTransform* group(GameObject* parent, const std::string& name) {
    RectTransform* rt = UI::object(parent, name);
    rt->stretchToParent();
    return rt;
}

// The bird's two poses: wings folded with the feet down, and wings beating with the feet up.
std::shared_ptr<const AnimatorController> birdAnimator() {
    // Built on the first call and shared by every bird. The clips find their targets by the names
    // \"Wing\" and \"Feet\", which must match the children that makeBird creates.
    static std::shared_ptr<const AnimatorController> shared = [] {
        auto idle = std::make_shared<AnimationClip>("Idle");
        // A slow rocking between -6 and -2 degrees; the first and last keys are equal, so the 1.6
        // s loop has no jump.
        idle->rotation("Wing", AnimationCurve<Vec3>({{0, {0, 0, -6}}, {0.8f, {0, 0, -2}}, {1.6f, {0, 0, -6}}}, CurveInterpolation::Smooth))
            .active("Feet", AnimationCurve<bool>({{0, true}}))
            .setLoop(true);
        auto fly = std::make_shared<AnimationClip>("Flying");
        // One full beat, from 60 to -40 degrees and back, takes 0.16 s.
        fly->rotation("Wing", AnimationCurve<Vec3>({{0, {0, 0, 60}}, {0.08f, {0, 0, -40}}, {0.16f, {0, 0, 60}}}))
            .active("Feet", AnimationCurve<bool>({{0, false}}))
            .setLoop(true);
        auto c = std::make_shared<AnimatorController>();
        c->addBool(Q57_Bird::isFliying, false);
        c->addBool(Q57_Bird::isIdling, true);
        c->addState("Idle", idle);
        c->addState("Flying", fly);
        // Each direction tests its own flag, so code that changes the pose has to set both:
        // clearing isFliying alone does not lead back to Idle.
        c->addTransition("Idle", "Flying").when(Q57_Bird::isFliying);
        c->addTransition("Flying", "Idle").when(Q57_Bird::isIdling);
        return c;
    }();
    return shared;
}

// Scales the three colour channels and keeps alpha: a factor of 0.75 takes a red of 240 to 180.
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One bird: a transparent square that takes presses, the drawn parts, the electrocution
// flash and the feedback mark, the collider and the animator.
Q57_Bird* makeBird(GameObject* parent, Color color) {
    const auto& d = Q57_SceneBuilder::sceneData();
    RectTransform* root = UI::object(parent, "Bird", u(Vec2{d.birdHitSize, d.birdHitSize}));
    Image* hit = root->gameObject()->addComponent<Image>();
    // Alpha 0 hides the square, yet it stays the press target; at 4.4 units it reaches past the
    // 3.2 unit body, which makes a bird easier to hit.
    hit->setColor(Color(1, 1, 1, 0));
    auto* collider = root->gameObject()->addComponent<BoxCollider2D>();
    collider->setSize(u(d.birdColliderSize));
    // With the default numbers the box spans 1.6 to 0.4 below the bird's centre. A bird perched
    // 1.6 above its wire thus has the box's lower edge on the wire, where it overlaps the upper
    // half of a pulse 1 unit high.
    collider->setOffset({0, u(d.birdColliderOffsetY)});
    GameObject* go = root->gameObject();
    // The parts are placed and sized mostly as fractions of the diameter, so changing it rescales
    // the drawing, but not the press square or the collider.
    const float b = d.birdDiameter;
    picture(go, "Feet", Q57_Art::feet(), u(Vec2{0.1f, -0.5f * b - 0.15f}), u(Vec2{0.4f * b, 0.2f * b}));
    picture(go, "Tail", Q57_Art::tail(), u(Vec2{-0.48f * b, 0.08f * b}), u(Vec2{0.5f * b, 0.5f * b}), shade(color, 0.75f));
    picture(go, "Body", Q57_Art::birdBody(), {}, u(Vec2{b, b}), color);
    Image* wing = picture(go, "Wing", Q57_Art::wing(), u(Vec2{-0.08f * b, -0.04f * b}), u(Vec2{0.62f * b, 0.32f * b}),
                          shade(color, 0.7f));
    // The pivot near the right end makes the clips' rotation swing the wing's left part up and
    // down instead of spinning it about its middle.
    wing->rectTransform()->setPivot({0.85f, 0.6f});
    picture(go, "Eye", Q57_Art::eye(), u(Vec2{0.2f * b, 0.17f * b}), u(Vec2{0.26f * b, 0.26f * b}));
    picture(go, "Beak", Q57_Art::beak(), u(Vec2{0.56f * b, 0.06f * b}), u(Vec2{0.3f * b, 0.2f * b}));
    Image* zap = picture(go, "ElectrocutionContainer", Q57_Art::zap(), {}, u(Vec2{1.7f * b, 1.7f * b}), Color::rgba8(255, 235, 80));
    zap->gameObject()->setActive(false);
    Image* mark = picture(go, "FeedbackContainer", kit::markSprite(false), u(Vec2{0, 0.95f * b}), u(Vec2{0.5f * b, 0.5f * b}));
    mark->gameObject()->setActive(false);

    auto* bird = go->addComponent<Q57_Bird>();
    // The animator sits on the object whose direct children the clips name.
    bird->playerAnimator = go->addComponent<Animator>(birdAnimator());
    bird->electrocutionContainer = zap->gameObject();
    bird->feedbackContainer = mark->gameObject();
    return bird;
}

// The index is used unchecked on cableY, so the caller must keep it below that list's size, as the
// loop in build does.
Q57_Cable* makeCable(GameObject* parent, int index, Q57_LevelManager* lm) {
    const auto& d = Q57_SceneBuilder::sceneData();
    const float y = d.cableY[static_cast<size_t>(index)];
    RectTransform* rt = UI::object(parent, "Cable" + std::to_string(index), u(Vec2{2 * d.poleX + 4, 4}));
    rt->setAnchoredPosition({0, u(y)});
    GameObject* go = rt->gameObject();
    auto* cable = go->addComponent<Q57_Cable>();
    cable->levelManager = lm;

    for (float side : {-1.0f, 1.0f})
        picture(go, side < 0 ? "CrossArmLeft" : "CrossArmRight", Q57_Art::crossArm(), u(Vec2{side * d.poleX, -0.25f}),
                u(Vec2{3.4f, 1.3f}));
    picture(go, "Wire", SpriteFactory::white(), {}, u(Vec2{2 * d.wireEnd + 0.4f, 0.22f}), Color::rgba8(26, 26, 34));
    picture(go, "LampHousing", Q57_Art::lampHousing(), u(Vec2{d.poleX, d.lampHeight}), u(Vec2{d.lampSize + 0.3f, d.lampSize + 0.3f}));
    cable->warningLight = picture(go, "WarningLight", Q57_Art::lamp(), u(Vec2{d.poleX, d.lampHeight}), u(Vec2{d.lampSize, d.lampSize}),
                                  d.lampOff);
    // Sits at the wire's right end, the last of the cable points laid out below.
    Image* spark = picture(go, "SparkExplosion", Q57_Art::spark(), u(Vec2{d.wireEnd, 0}), u(Vec2{3.2f, 3.2f}));
    spark->gameObject()->setActive(false);
    cable->sparkExplosion = spark->gameObject();

    // At least two points, because the spacing below divides by n - 1.
    const int n = std::max(2, d.cablePoints);
    for (int k = 0; k < n; ++k) {
        RectTransform* p = UI::object(go, "CablePos" + std::to_string(k), {1, 1});
        // Spreads the points evenly, both ends included: with 8 points they lie 30.4 / 7, about
        // 4.34 units, apart, at -15.2, -10.86 and so on up to 15.2.
        p->setAnchoredPosition({u(-d.wireEnd + 2 * d.wireEnd * static_cast<float>(k) / static_cast<float>(n - 1)), 0});
        cable->cablePos.emplace_back(p);
    }
    // The remainder reuses rows when there are more cables than rows: with five rows, a sixth
    // cable takes the first. landingX must hold at least one row, since a remainder by zero is
    // undefined.
    const auto& xs = d.landingX[static_cast<size_t>(index) % d.landingX.size()];
    for (size_t k = 0; k < xs.size(); ++k) {
        RectTransform* p = UI::object(go, "LandingPosition" + std::to_string(k), {1, 1});
        p->setAnchoredPosition({u(xs[k]), u(d.perchHeight)});
        // Every position starts free; the level manager marks it occupied when it draws it for a
        // bird.
        cable->landingPositions.push_back({Ref<Q57_Cable>(cable), Ref<Transform>(p), false});
    }

    // The name comes from a constant of Q57_Bird, so the two classes cannot drift apart on it.
    Image* flow = picture(go, Q57_Bird::electricFlowName, Q57_Art::pulse(), {}, u(d.pulseGlowSize));
    auto* box = flow->gameObject()->addComponent<BoxCollider2D>();
    // The collider, 2 by 1 units, is smaller than the 3.4 by 1.8 glow, so the glow's rim can touch
    // a bird without a hit.
    box->setSize(u(d.pulseSize));
    box->setIsTrigger(true);
    flow->gameObject()->setActive(false);
    cable->electricFlow = flow->gameObject();
    return cable;
}

} // namespace

Q57_SceneBuilder::SceneData& Q57_SceneBuilder::sceneData() {
    // Created on first use and handed out by reference, so a change made before build applies to
    // that build and stays for later ones.
    static SceneData d;
    return d;
}

void games::scenes::Electro_Birds() { Q57_SceneBuilder::registerScene(); }

void Q57_SceneBuilder::registerScene() { SceneManager::registerAddress(Q57_GameManager::kGameId, build); }

void Q57_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.background});

    // Both managers come before the canvas because the cables, the pool and the layers below are
    // linked to them while being built.
    auto* game = GameObject::create("Q57_GameManager")->addComponent<Q57_GameManager>();
    auto* lm = GameObject::create("Q57_LevelManager")->addComponent<Q57_LevelManager>();
    game->levelManager = lm;
    lm->gameManager = game;

    Canvas* canvas = kit::worldCanvas(nullptr, "Q57_Canvas", d.canvasSize, cam, d.unitsPerWorldUnit);
    GameObject* root = canvas->gameObject();

    // The sky, out of view below until play begins.
    Image* bg = picture(root, "Background", nullptr, {0, Q57_LevelManager::kBackgroundHiddenY}, d.backgroundSize);
    lm->bgImage = bg;
    lm->bgRect = bg->rectTransform();
    // The picture is created without a sprite; the level manager's start draws one of these three.
    lm->bgSprites = {Q57_Art::sky(0), Q57_Art::sky(1), Q57_Art::sky(2)};

    // Poles and cables, faded in with the sky.
    RectTransform* lines = group(root, "PowerLineContainer");
    auto* linesGroup = lines->gameObject()->addComponent<CanvasGroup>();
    // Starts invisible; the intro fades the group to 1.
    linesGroup->alpha = 0;
    lm->powerLineContainer = linesGroup;
    const float bottom = -d.cameraSize - 1;
    // Takes the last entry for the highest cable, so cableY must run bottom to top. By default the
    // poles reach from -31, one unit below the view, to 14 + 3 = 17.
    const float top = d.cableY.empty() ? 0 : d.cableY.back() + 3;
    for (float side : {-1.0f, 1.0f}) {
        picture(lines->gameObject(), side < 0 ? "PoleLeft" : "PoleRight", Q57_Art::pole(), u(Vec2{side * d.poleX, 0.5f * (bottom + top)}),
                u(Vec2{d.poleWidth, top - bottom}));
        picture(lines->gameObject(), "PoleCap", SpriteFactory::circle(64), u(Vec2{side * d.poleX, top}),
                u(Vec2{d.poleWidth * 1.2f, d.poleWidth * 0.6f}), Color::rgba8(70, 46, 28));
    }
    for (int i = 0; i < static_cast<int>(d.cableY.size()); ++i) lm->cables.emplace_back(makeCable(lines->gameObject(), i, lm));

    // A soft glow on the insulators while the lines are live.
    RectTransform* fx = group(root, "FxContainer");
    auto* fxGroup = fx->gameObject()->addComponent<CanvasGroup>();
    for (float y : d.cableY)
        for (float side : {-1.0f, 1.0f})
            picture(fx->gameObject(), "Glow", SpriteFactory::circle(64), u(Vec2{side * (d.poleX - 1.2f), y + 0.25f}), u(Vec2{1.1f, 1.1f}),
                    Color(1.0f, 0.95f, 0.55f, 0.35f));
    // Swings the glow's alpha between its starting value and 0.35, 1.2 s each way, without end.
    tweenFade(fxGroup, 0.35f, 1.2f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
    // Stays off until the intro switches it on as the lines begin to fade in.
    fx->gameObject()->setActive(false);
    lm->fxContainer = fx->gameObject();

    // The birds.
    RectTransform* birds = group(root, "BirdPoolContainer");
    // The pool hangs under this group, so the outro can fade all the birds with a single tween.
    lm->birdPoolContainer = birds->gameObject()->addComponent<CanvasGroup>();
    RectTransform* poolObject = group(birds->gameObject(), "Q57_BirdPoolController");
    auto* pool = poolObject->gameObject()->addComponent<Q57_BirdPoolController>();
    pool->levelManager = lm;
    // The count lives on the heap so that copies of the factory share it and the colours keep
    // cycling; with six colours the seventh bird gets the first again.
    auto made = std::make_shared<int>(0);
    pool->birdInstance = [made](GameObject* parent) {
        const auto& colors = Q57_SceneBuilder::sceneData().birdColors;
        const Color c = colors.empty() ? Color::white() : colors[static_cast<size_t>((*made)++) % colors.size()];
        return makeBird(parent, c);
    };
    lm->poolController = pool;

    // What to do, until the birds have landed.
    Text* hint = kit::label(root, "IntroHint", "Tap a bird to make it hop\nas the spark runs along its wire", 50,
                            Color(1, 1, 1, 0.92f), {0, -672}, {1000, 200});
    hint->setBold(true);
    // Visible from the start; the level manager hides it when the landing sequence completes.
    lm->introHint = hint->gameObject();
}
