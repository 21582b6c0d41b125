/*
 * Puts the game's scene together in code. Registration hands build over under the controller's
 * address; build makes the controller first, then fills its public references with the bird
 * template, icons and labels as it creates them. Sizes, positions and colours come mostly from one
 * shared SceneData, which build reads afresh on each run. The bird and cloud pictures are painted
 * once and kept, so a later change to the bird colours does not reach them.
 */
#include "games/prototypes/Q63/Q63_SceneBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q63/Q63_Bird.h"
#include "games/prototypes/Q63/Q63_MainController.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Draw order from back to front; the gaps leave room for layers between. The run label shares the
// icons' order.
constexpr int kSkyOrder = -20, kCloudOrder = -10, kBirdOrder = 5, kIconOrder = 20;

// A bird seen from above, heading right: body, swept wings, tail, head and beak.
SpritePtr birdSprite() {
    const auto& d = Q63_SceneBuilder::sceneData();
    // The shape is mirrored about y = 64 (wing points 6 and 122, eyes 58 and 70), and the beak
    // ends at x = 127, so an unturned bird points along +x, which is heading 0. Wings come first
    // so that the body covers their roots.
    static const SpritePtr s = kit::paintedSprite("Q63_Bird", 128, 128, [&d](Painter& p, float, float) {
        const Color wing = Color::lerp(d.bird, Color::white(), 0.18f);
        p.convex({{82, 58}, {38, 6}, {26, 10}, {50, 60}}, wing);
        p.convex({{82, 70}, {38, 122}, {26, 118}, {50, 68}}, wing);
        p.convex({{34, 64}, {6, 44}, {14, 64}, {6, 84}}, d.bird);
        p.convex(kit::ellipsePoints({66, 64}, 42, 15), d.bird);
        p.circle({102, 64}, 15, d.bird);
        p.convex({{112, 56}, {127, 64}, {112, 72}}, d.beak);
        p.circle({106, 58}, 3.5f, Color::white());
        p.circle({106, 70}, 3.5f, Color::white());
    });
    return s;
}

SpritePtr cloudSprite() {
    // The outer circles reach y = 80 + 40 = 120 and 82 + 38 = 120, the same line as the rounded
    // rectangle, which gives the cloud a flat edge. The 2:1 canvas matches the 2.4 by 1.2 size
    // used in build; change both together or the cloud is stretched.
    static const SpritePtr s = kit::paintedSprite("Q63_Cloud", 256, 128, [](Painter& p, float, float) {
        const Color c(1, 1, 1, 0.85f);
        p.circle({80, 80}, 40, c);
        p.circle({130, 60}, 52, c);
        p.circle({182, 82}, 38, c);
        p.roundedRect(Rect(60, 80, 140, 40), 20, c);
    });
    return s;
}

} // namespace

Q63_SceneBuilder::SceneData& Q63_SceneBuilder::sceneData() {
    // Returned by mutable reference, so values set before build runs shape the next scene.
    static SceneData d;
    return d;
}

void games::scenes::Q63() { Q63_SceneBuilder::registerScene(); }

void Q63_SceneBuilder::registerScene() { SceneManager::registerAddress(Q63_MainController::kAddress, build); }

void Q63_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    auto* mc = GameObject::create("Q63_MainController")->addComponent<Q63_MainController>();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .position = d.cameraPosition, .background = d.sky});

    // The sky: a gradient behind everything and a few clouds.
    const float h = d.cameraSize * 2, w = h * 1080.0f / 1920.0f * 1.4f;
    // With a half height of 5.5, h is 11 and the 1080:1920 width is about 6.19; the factor 1.4
    // widens it to about 8.66, so the sky still fills views somewhat wider than that format.
    kit::worldSprite(nullptr, "Sky", SpriteFactory::gradient(8, 256, d.sky, d.skyLow),
                     {.position = {d.cameraPosition.x, d.cameraPosition.y, 5}, .size = {w, h}, .sortingOrder = kSkyOrder});
    const Vec3 clouds[] = {{-1.7f, 3.3f, 4}, {2.2f, 2.0f, 4}, {-1.0f, -1.2f, 4}, {2.4f, -3.4f, 4}};
    for (const Vec3& at : clouds)
        kit::worldSprite(nullptr, "Cloud", cloudSprite(), {.position = at, .size = {2.4f, 1.2f}, .sortingOrder = kCloudOrder});

    // The birds fly under one parent; each is a copy made by the template.
    Ref<GameObject> flock(GameObject::create("Flock"));
    // The data can be captured by reference because it is a static that outlives the scene. The
    // flock is held through a Ref and checked on each call, so callers must expect null once the
    // parent is gone.
    mc->birdInstance = [flock, &d](Vec3 position) -> Q63_Bird* {
        GameObject* parent = flock.get();
        if (!parent) return nullptr;
        GameObject* go = GameObject::create("Bird", parent);
        go->transform()->setPosition(position);
        auto* bird = go->addComponent<Q63_Bird>();
        // The position was set on the bird's own object; the picture is a child of it, and all
        // birds share one painted sprite.
        bird->spriteRenderer = kit::worldSprite(go, "Sprite", birdSprite(), {.size = {d.birdSize, d.birdSize}, .sortingOrder = kBirdOrder});
        return bird;
    };

    // The answer icons and the run label.
    for (bool correct : {true, false}) {
        GameObject* icon = kit::worldSprite(nullptr, correct ? "CorrectAnswerIcon" : "IncorrectAnswerIcon", kit::markSprite(correct, 160),
                                            {.size = {d.iconSize, d.iconSize}, .sortingOrder = kIconOrder})
                               ->gameObject();
        // Both icons start hidden and stay so until an answer calls for one.
        icon->setActive(false);
        (correct ? mc->correctAnswerIcon : mc->incorrectAnswerIcon) = icon;
    }
    GameObject* strike = GameObject::create("CorrectAnswerStrike");
    strike->transform()->setPosition(d.strikeLabelPosition);
    // A world label takes the camera and sits under a positioned object, unlike the interface
    // labels below, which hang on the canvas root.
    Text* strikeText = kit::worldLabel(strike, "CorrectAnswerStrikeText", "x0", d.strikeLabelSize, d.strikeFontSize, Color::rgba8(20, 36, 70, 200), cam, kIconOrder);
    strikeText->setBold(true);
    mc->correctAnswerStrikeText = strikeText;

    // The interface.
    Canvas* ui = kit::gameCanvas();
    GameObject* root = ui->gameObject();
    const Color ink = Color::rgba8(20, 36, 70);
    kit::label(root, "ScoreCaption", "SCORE", d.captionFontSize, ink, {-d.labelsX, d.captionsY}, {400, 50});
    kit::label(root, "TimeCaption", "TIME", d.captionFontSize, ink, {d.labelsX, d.captionsY}, {400, 50});
    // The texts "0", "60" and the count-down's "3" repeat the controller's starting score, game
    // time and count-down time as literals; they do not follow those fields when they change.
    Text* score = kit::label(root, "ScoreText", "0", d.labelFontSize, ink, {-d.labelsX, d.labelsY}, {400, 90});
    score->setBold(true);
    mc->scoreText = score;
    Text* time = kit::label(root, "TimeText", "60", d.labelFontSize, ink, {d.labelsX, d.labelsY}, {400, 90});
    time->setBold(true);
    mc->timeText = time;
    kit::label(root, "Hint", "Swipe the way the odd bird flies", 40, ink, {0, -870}, {1000, 70});

    Image* panel = kit::picture(root, "CountDownContainer", SpriteFactory::circle(256, Color(0.08f, 0.14f, 0.28f, 0.8f)),
                                {d.countDownPanel, d.countDownPanel});
    // The number is a child of the panel, so hiding the container hides both at once.
    Text* count = kit::label(panel->gameObject(), "CountDownText", "3", d.countDownFontSize, Color::white(), {0, 0},
                             {d.countDownPanel, d.countDownPanel});
    count->setBold(true);
    mc->countDownContainer = panel->gameObject();
    mc->countDownText = count;
}
