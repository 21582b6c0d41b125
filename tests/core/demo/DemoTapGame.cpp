/*
 * Runs a ten-second tapping play on top of the shared game framework. The scene builder creates
 * the widgets and the manager and hands it their references; awake wires the taps and starts the
 * framework, and CustomStart opens play. From then on taps change the hit and miss counters while
 * update drains the clock, and endPlay turns the counters into statistics, score and level and
 * submits them. The playing flag gates taps and clock alike, so nothing counts before CustomStart
 * or after endPlay.
 */
#include "tests/core/demo/DemoTapGame.h"

#include <algorithm>
#include <cmath>

#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/tutorial/TutorialController.h"
#include "core/kit/KitFormat.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/Seam.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

const Color kField = Color::rgba8(232, 236, 248);
const Color kTarget = Color::rgba8(90, 110, 255);

// Where the target's centre goes, in reference units from the screen centre: clear of the
// score at the top and of the tutorial's panel above it.
constexpr float kHalfWidth = 380, kLowest = -640, kHighest = 380;

} // namespace

void DemoTapGame::registerScene(const std::string& address) {
    SceneManager::registerAddress(address, [address](Scene&) {
        Canvas* canvas = UI::canvas("DemoCanvas", 10);
        GameObject* root = canvas->gameObject();
        // The references and gameId are filled in after addComponent returns, and awake reads
        // them, so awake has to run after these assignments.
        auto* game = GameObject::create("DemoTapGameManager")->addComponent<DemoTapGame>();
        game->gameId = address;

        Button* field = UI::button(root, "Field", "", {1080, 1920}, kField);
        field->rectTransform()->stretchToParent();
        game->field = field;
        Text* score = UI::text(root, "Score", "0", 64, Color::rgba8(30, 32, 40), TextAnchor::MiddleCenter, {600, 100});
        score->rectTransform()->setAnchoredPosition({0, 760});
        // The label lies over the field. As it takes no raycasts, a tap on it reaches the field
        // and counts as a miss.
        score->raycastTarget = false;
        game->scoreLabel = score;
        Button* target = UI::button(root, "Target", "", {180, 180}, kTarget);
        if (auto* img = target->getComponent<Image>()) img->setSprite(SpriteFactory::circle(180));
        game->target = target;
        // Hidden until CustomStart, so there is nothing to hit during the count-down.
        target->gameObject()->setActive(false);
    });
}

// awake calls this on every load; the search by kGameId keeps repeated loads from adding the
// tutorial again. Without a preset manager nothing is added.
void DemoTapGame::installTutorial() {
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (!presets) return;
    for (const auto& t : presets->GameTutorials)
        if (t.GameId == kGameId) return;
    Tutorial::Model::GameTutorialModel model;
    model.GameId = kGameId;
    // Index 2 is the last item. showTutorialItem, onTargetTapped and the handler in CustomStart
    // compare against that number, so adding or removing an item means changing them too.
    model.TutorialItemList = {
        {0, "Tap the blue target.", 0},
        {1, "It moves after every hit. Tap it again, not beside it.", 1},
        {2, "You have 10 seconds. Go!", 2},
    };
    presets->GameTutorials.push_back(model);
}

void DemoTapGame::awake() {
    installTutorial();
    if (Button* t = target.get()) t->onClick.add(this, [this] { onTargetTapped(); });
    if (Button* f = field.get()) f->onClick.add(this, [this] { onFieldTapped(); });
    initBaseOperations(gameId);
}

void DemoTapGame::CustomStart() {
    ++customStarts;
    startedAt = Time::time;
    playing = true;
    timeLeft = kPlaySeconds;
    PlayBgMusic(kMusic, false, true, 0.3f);
    if (Button* t = target.get()) t->gameObject()->setActive(true);
    moveTarget();
    SetTimerText(Kit::KitFormat::number(timeLeft, "0"));
    // The handler is added before item 0 is shown. When the last item closes it destroys the
    // controller and clears the reference, after which taps no longer touch the tutorial.
    if (isTutorialInitialized) {
        if (auto* c = gameTutorialController.get())
            c->OnTutorialComponentActive.add(this, [this](bool active) {
                auto* tc = gameTutorialController.get();
                if (!active && tc && tc->currentTutorialComponentIndex == 2) {
                    tc->DestroyTutorialController();
                    gameTutorialController.reset();
                }
            });
        showTutorialItem(0);
    }
}

// Items 0 and 1 have no continue button and point at the target, because a hit moves them on; item
// 2 has the button and a hiding time of 2 instead.
void DemoTapGame::showTutorialItem(int index) {
    Tutorial::TutorialController* c = gameTutorialController.get();
    if (!c) return;
    Tutorial::TutorialItemConfig cfg{.IsContinueBtnVisible = index == 2,
                                     .IsIndicatorVisible = index < 2,
                                     .HasCustomItemPosition = index < 2,
                                     .PopUpPositionState = eTutorialPopUpPositionState::TOP,
                                     .HidingTime = index == 2 ? 2.0f : 0.0f};
    if (Button* t = target.get()) {
        Vec2 p = t->rectTransform()->anchoredPosition();
        // Right of the target's centre and below its edge: a target at (100, 200) gives (140, 90),
        // 20 units under the 90-unit radius.
        cfg.IndicatorPosition = {p.x + 40, p.y - 110, 0};
    }
    c->createNextPopUpComponent(cfg, index);
}

void DemoTapGame::onTargetTapped() {
    if (!playing) return;
    ++hits;
    PlayFx(kHitSound, 1, 1);
    // Must follow the hit count, since moveTarget also rewrites the score, and precede the next
    // tutorial item, whose indicator is placed from the target's new position.
    moveTarget();
    if (auto* c = gameTutorialController.get(); c && IsTutorialComponentActive()) {
        const int index = c->currentTutorialComponentIndex;
        if (index < 2) {
            MarkExpectedAction(true);
            // The index is captured at the tap, so the item that follows does not depend on the
            // controller's state 0.6 s later.
            if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(0.6f, [this, index] { showTutorialItem(index + 1); }, this);
        }
    }
}

// A miss leaves the target in place. The label is written in moveTarget, so the deduction shows
// with the next hit.
void DemoTapGame::onFieldTapped() {
    if (!playing) return;
    ++misses;
    PlayFx(kMissSound, 1, 1);
    if (gameTutorialController && IsTutorialComponentActive()) MarkExpectedAction(false);
}

void DemoTapGame::moveTarget() {
    Button* t = target.get();
    if (!t) return;
    t->rectTransform()->setAnchoredPosition({Random::range(-kHalfWidth, kHalfWidth), Random::range(kLowest, kHighest)});
    if (Text* s = scoreLabel.get()) s->setText(std::to_string(scoreFor(hits, misses)));
}

// For example, 12 hits and 3 misses give 600 - 60 = 540; 1 hit and 3 misses give -10, raised to 0;
// 21 hits give 1050, cut to 1000.
int DemoTapGame::scoreFor(int hits, int misses) { return std::clamp(hits * 50 - misses * 20, 0, 1000); }

// The clock stands still while a tutorial item is open, so reading it costs no play time.
void DemoTapGame::update() {
    if (!playing || IsTutorialComponentActive()) return;
    timeLeft -= Time::deltaTime;
    // Rounding up shows 10 for 9.2 and keeps 1 on screen until time is out; the max stops an
    // overshooting last frame from showing a negative number.
    SetTimerText(Kit::KitFormat::number(std::max(0.0f, std::ceil(timeLeft)), "0"));
    if (timeLeft <= 0) endPlay();
}

void DemoTapGame::endPlay() {
    // Cleared first, so update cannot end the play twice and late taps are ignored.
    playing = false;
    if (Button* t = target.get()) t->gameObject()->setActive(false);
    const int total = hits + misses;
    // Whole percent, rounded down: 2 hits and 1 miss give 66. A play without taps gives 0 and
    // avoids dividing by zero.
    const int accuracy = total > 0 ? hits * 100 / total : 0;
    Seam<IQRealtimeDB>::get().saveStat(gameId,
                                       {{"numberOfHits", int32_t(hits)}, {"numberOfMisses", int32_t(misses)},
                                        {"accuracy", int32_t(accuracy)}},
                                       {{"0-numberOfHits", "Targets hit"}, {"1-numberOfMisses", "Misses"},
                                        {"2-accuracy", "Accuracy"}});
    gameScoreViewModel.score = scoreFor(hits, misses);
    gameScoreViewModel.stat = hits;
    // 12 hits or more raise the level, fewer than 5 lower it, 5 to 11 keep it. The clamp holds it
    // within 1 to kMaxLevel, so a good play at level 10 stays at 10.
    const int step = hits >= 12 ? 1 : (hits < 5 ? -1 : 0);
    gameScoreViewModel.level = std::clamp(gameScoreViewModel.level + step, 1, kMaxLevel);
    SubmitScore(gameScoreViewModel, gameScoreConfigModel, eGameOverStatus::TIMESUP);
    GameOver();
}
