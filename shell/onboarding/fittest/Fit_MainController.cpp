/*
 * Runs the test as a chain of steps driven by a frame clock. ControlLevel slows play, picks the
 * targets and starts the dialog sequence; the end of that sequence calls SetLevel, which sets the
 * level's speeds and starts the inactivity check. From then on update times the level, spawns and
 * drops pooled shapes, and saves the counters when time is up, before it goes on to the next
 * ControlLevel or to GameOver. Taps arrive from Fit_Shape through CheckAnswer and
 * AddReactionTimes, and fill the counters that update saves.
 */
#include "shell/onboarding/fittest/Fit_MainController.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/scene/QSceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/ui/UITweens.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/onboarding/fittest/Fit_ParallaxBgController.h"
#include "shell/onboarding/fittest/Fit_Shape.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// An unset reference counts as not shown. The object's own flag is tested, not its parents'.
bool isShown(const Ref<GameObject>& g) { return g && g->activeSelf(); }

} // namespace

void Fit_MainController::start() {
    // 1. The shell's in-game top bar, which the scene flow shows for every scene, goes.
    if (QUIManager* ui = QManagers::QUIM.get()) ui->setStateOfViewParent(ui->TopbarPanelParent.get(), false, false);
    // 2. The pool.
    if (GameObject* parent = shapeContainer.get())
        for (int i = 0; i < kPoolSize; ++i)
            if (Fit_Shape* s = makeShape(parent)) {
                // An inactive shape is a free one: GetObjectFromPool looks at nothing else.
                s->gameObject()->setActive(false);
                objectPool.emplace_back(s);
            }
    // 3. Where shapes leave play.
    if (Transform* end = endPointTransform.get()) endPointY = end->localPosition().y;
    // 4. The first level.
    ControlLevel(levelConfigs[0]);
}

// Clones the template and gives the clone its link to this controller, without which its taps
// would count for nothing. Returns null when the template or the parent is missing, so callers
// test the result.
Fit_Shape* Fit_MainController::makeShape(GameObject* parent) {
    Fit_Shape* templ = fitShapePrefab.get();
    if (!templ || !parent) return nullptr;
    GameObject* go = GameObject::instantiate(*templ->gameObject(), transform()->position(), Quat{}, parent);
    Fit_Shape* s = go->getComponent<Fit_Shape>();
    if (s) s->mc = this;
    return s;
}

// Sets the three rates together so that shapes and background change pace in the same frame. The
// scroll speeds are in hundreds of units per second: 7 moves things by 700. The spawn value is a
// delay in seconds, so a larger one means fewer shapes.
void Fit_MainController::applySpeeds(float shapes, float spawn, float background) {
    scrollSpeed = shapes;
    spawnDelay = spawn;
    if (Fit_ParallaxBgController* bg = bgController.get()) bg->SetScrollSpeed(background);
}

void Fit_MainController::setAfkPopUp(bool shown) {
    if (GameObject* p = AFKPopupPanel.get()) p->setActive(shown);
}

// ---- levels ----

void Fit_MainController::ControlLevel(const Fit_LevelConfig& cfg) {
    lastActivityTime = 0;
    setAfkPopUp(false);
    // The slow delay of 100 s far outlasts the 5.5 s dialog, so between levels no new shapes come
    // and those still on screen drift on.
    applySpeeds(slowMotionLevelConfig.shapeScrollSpeed, slowMotionLevelConfig.spawnDelay, slowMotionLevelConfig.bgScrollSpeed);
    // The targets are picked while the dialog is still hidden, and ShowShapesToRemember needs
    // their number to choose its wording.
    SelectRandomShapesToRemember(cfg.numberOfShapesToRemember);
    ShowShapesToRemember();
}

void Fit_MainController::SelectRandomShapesToRemember(int count) {
    selectedShapeIndexes.clear();
    GameObject* parent = dialogShapeContainer.get();
    if (parent)
        for (const auto& child : parent->children()) GameObject::destroy(child.get());
    const int n = static_cast<int>(shapeSprites.size());
    // The draw below repeats until it finds an unused index, so asking for more targets than there
    // are sprites would loop forever. With no sprites the count becomes 0 and nothing is drawn.
    count = std::clamp(count, 0, n);
    for (int i = 0; i < count; ++i) {
        int index = 0;
        // Draws of 5, 2, 5, 0 for three targets give 5, 2, 0: the second 5 is rejected.
        do index = Random::range(0, n);
        while (std::find(selectedShapeIndexes.begin(), selectedShapeIndexes.end(), index) != selectedShapeIndexes.end());
        // Stored before the clone is made, so the index counts as a target even if there is no
        // container to show it in.
        selectedShapeIndexes.push_back(index);
        if (Fit_Shape* s = makeShape(parent)) {
            // Marks the clone as a dialog shape, which makes it untappable and tells its onEnable
            // to start no tap timer.
            s->SetShape(index, shapeSprites[static_cast<size_t>(index)], true);
            s->transform()->setLocalScale({kDialogShapeScale, kDialogShapeScale, kDialogShapeScale});
        }
    }
}

void Fit_MainController::ShowShapesToRemember() {
    Image* bg = dialogBG.get();
    if (bg) bg->setFillAmount(0);
    if (GameObject* d = dialogContainer.get()) d->setActive(true);
    if (GameObject* s = dialogShapeContainer.get()) s->setActive(false);
    if (Text* t = dialogText.get()) {
        t->setText(selectedShapeIndexes.size() == 1 ? "Remember this shape and tap it whenever it falls"
                                                    : "Remember these shapes and tap them whenever they fall");
        t->gameObject()->setActive(false);
    }
    Ref<Fit_MainController> self(this);
    // Wraps a plain function as a sequence callback. The lambdas passed in must capture nothing,
    // or they would not convert to a function pointer; they reach the controller through m.
    auto each = [self](void (*fn)(Fit_MainController&)) { return [self, fn] { self.with(fn); }; };
    Sequence s = Tweens::sequence(this);
    // Without a band, an interval of the same length takes the tween's place, so the timing holds:
    // 1 s fill, 3 s show, 1 s drain and 0.5 s pause, 5.5 s in total.
    if (bg) s.append(tweenFillAmount(bg, 1, kDialogFillSeconds));
    else s.appendInterval(kDialogFillSeconds);
    s.appendCallback(each([](Fit_MainController& m) {
        if (GameObject* g = m.dialogShapeContainer.get()) g->setActive(true);
    }));
    s.appendCallback(each([](Fit_MainController& m) {
        if (Text* t = m.dialogText.get()) t->gameObject()->setActive(true);
    }));
    s.appendInterval(kDialogShowSeconds);
    s.appendCallback(each([](Fit_MainController& m) {
        if (GameObject* g = m.dialogShapeContainer.get()) g->setActive(false);
    }));
    s.appendCallback(each([](Fit_MainController& m) {
        if (Text* t = m.dialogText.get()) t->gameObject()->setActive(false);
    }));
    if (bg) s.append(tweenFillAmount(bg, 0, kDialogFillSeconds));
    else s.appendInterval(kDialogFillSeconds);
    s.appendInterval(kDialogEndPause);
    // The container must be hidden before SetLevel runs: CheckForAFK returns at once while it
    // shows, and the level clock in update waits for it too.
    s.appendCallback(each([](Fit_MainController& m) {
        if (GameObject* d = m.dialogContainer.get()) d->setActive(false);
    }));
    s.onComplete(each([](Fit_MainController& m) { m.SetLevel(); }));
    dialogSequence = s;
}

void Fit_MainController::SetLevel() {
    startRoutine(CheckForAFK());
    // The clamp keeps the index in range whatever value the public level field holds.
    const Fit_LevelConfig& cfg = levelConfigs[static_cast<size_t>(std::clamp(level, 0, kLevelCount - 1))];
    applySpeeds(cfg.shapeScrollSpeed, cfg.spawnDelay, cfg.bgScrollSpeed);
}

// Counts whole seconds since the last tap by polling. With a threshold of 5, a tap at 2.5 s sets
// the counter to 0, the check at 3 s reads 0 and the one at 8 s reads 5, so the pop-up comes 5.5 s
// after the tap. The dialog must stay up longer than one polling step, or the old check would miss
// it and run on beside the new one.
Routine Fit_MainController::CheckForAFK() {
    while (true) {
        // The next level's dialog ends this level's check.
        if (isShown(dialogContainer)) co_return;
        // The second condition keeps the phone from vibrating again each second while the pop-up
        // is up.
        if (lastActivityTime >= afkThreshold && !isShown(AFKPopupPanel)) {
            Haptics::vibrate();
            setAfkPopUp(true);
        }
        lastActivityTime += 1;
        auto second = seconds(1);
        co_await second;
    }
}

// ---- each frame ----

void Fit_MainController::hideTopBarAfterLoad() {
    QSceneManager* scenes = QManagers::QSCM.get();
    if (scenes && scenes->isTransitionRunning()) return;
    // Set before the bar is looked up, so this is done once even if there is no bar.
    topBarHiddenAfterLoad_ = true;
    QUIManager* ui = QManagers::QUIM.get();
    GameObject* bar = ui ? ui->TopbarPanelParent.get() : nullptr;
    if (bar && bar->activeSelf()) ui->setStateOfViewParent(bar, false, true);
}

void Fit_MainController::update() {
    if (!topBarHiddenAfterLoad_) hideTopBarAfterLoad();
    if (isGameCompleted) return;
    const float dt = Time::deltaTime;
    // 1. The level clock runs while no dialog shows.
    if (!isShown(dialogContainer) && !isShown(gameCompletedDialog)) {
        gameTimer += dt;
        if (gameTimer > levelLength) {
            gameTimer = 0;
            // The mean is worked out from the counters and the sum, so it has to be saved before
            // they are cleared. All three saves use the old level number, so they also come before
            // the increment.
            SaveAverageTime(level, CalculateAverageReactionTime());
            SaveCorrectAnswers(level, numberOfCorrectAnswers);
            SaveWrongAnswers(level, numberOfWrongAnswers);
            numberOfCorrectAnswers = numberOfWrongAnswers = 0;
            sumReactionTimes = 0;
            ++level;
            // After the increment, level is the number of finished levels. At 3 there is no
            // further config to read, so the game ends instead.
            if (level == kLevelCount) GameOver();
            else ControlLevel(levelConfigs[static_cast<size_t>(level)]);
        }
    }
    // 2. Spawning, also while a dialog shows.
    const float now = static_cast<float>(Time::time);
    if (now > lastSpawnTime + spawnDelay) {
        spawnShape();
        // Set to the current time rather than moved on by the delay, so a long frame brings one
        // shape and not a burst to catch up.
        lastSpawnTime = now;
    }
    // 3. Falling.
    const float dy = scrollSpeed * 100 * dt;
    // A speed of 7 and a frame of 0.02 s give a step of 14 units. Spawning may enlarge the pool,
    // so it has to stay outside this loop, which holds an iterator into it.
    for (const auto& ref : objectPool) {
        Fit_Shape* s = ref.get();
        if (!s || !s->gameObject()->activeSelf()) continue;
        Transform* t = s->transform();
        const Vec3 p = t->localPosition();
        t->setLocalPosition({p.x, p.y - dy, p.z});
        // Going inactive returns the shape to the pool and stops its tap timer. A target that
        // falls past untapped changes no counter.
        if (p.y - dy < endPointY) s->gameObject()->setActive(false);
    }
}

void Fit_MainController::spawnShape() {
    Fit_Shape* s = GetObjectFromPool();
    if (!s || shapeSprites.empty()) return;
    if (Image* f = s->feedbackImage.get()) f->gameObject()->setActive(false);
    // With no start points the shape keeps the position it had.
    if (!spawnPositions.empty())
        if (Transform* at = spawnPositions[static_cast<size_t>(Random::range(0, static_cast<int>(spawnPositions.size())))].get())
            s->transform()->setLocalPosition(at->localPosition());
    const int index = Random::range(0, static_cast<int>(shapeSprites.size()));
    s->SetShape(index, shapeSprites[static_cast<size_t>(index)], false);
    // Activated last: onEnable starts the reaction timer, and it must find the dialog flag already
    // cleared by SetShape.
    s->gameObject()->setActive(true);
}

// Returns an inactive shape, which stays free until the caller activates it. When none is free, a
// new clone joins the pool for good.
Fit_Shape* Fit_MainController::GetObjectFromPool() {
    for (const auto& ref : objectPool)
        if (Fit_Shape* s = ref.get(); s && !s->gameObject()->activeSelf()) return s;
    Fit_Shape* s = makeShape(shapeContainer.get());
    if (!s) return nullptr;
    s->gameObject()->setActive(false);
    objectPool.emplace_back(s);
    return s;
}

// ---- taps ----

void Fit_MainController::CheckAnswer(Fit_Shape* shape) {
    if (!shape) return;
    lastActivityTime = 0;
    setAfkPopUp(false);
    // Matches by shape index, so several falling copies of one target all count as correct.
    const bool correct =
        std::find(selectedShapeIndexes.begin(), selectedShapeIndexes.end(), shape->shapeIndex) != selectedShapeIndexes.end();
    if (correct) {
        ++numberOfCorrectAnswers;
        shape->SetFeedbackSprite(true);
        Haptics::success();
    } else {
        ++numberOfWrongAnswers;
        shape->SetFeedbackSprite(false);
        Haptics::failure();
    }
}

// Wrong taps weigh as much as correct ones: 3 correct, 1 wrong and a sum of 3.2 s give 0.8 s. The
// test for zero also avoids a division by zero.
float Fit_MainController::CalculateAverageReactionTime() const {
    const int32_t taps = numberOfCorrectAnswers + numberOfWrongAnswers;
    return taps > 0 ? sumReactionTimes / static_cast<float>(taps) : -1.0f;
}

// ---- end ----

void Fit_MainController::GameOver() {
    // Makes update return early from the next frame on, so the level clock stops and the saved
    // tables no longer change.
    isGameCompleted = true;
    applySpeeds(slowMotionLevelConfig.shapeScrollSpeed, slowMotionLevelConfig.spawnDelay, slowMotionLevelConfig.bgScrollSpeed);
    if (GameObject* d = gameCompletedDialog.get()) d->setActive(true);
    Ref<Fit_MainController> self(this);
    invoke(kHandOverSeconds, [self] { self.with([](Fit_MainController& m) { m.NotifyOnboardingManager(); }); });
}

void Fit_MainController::NotifyOnboardingManager() {
    QOnboardingManager* onboarding = QManagers::QOBM.get();
    if (!onboarding) {
        Log::error("Fit test: no onboarding to hand the results to");
        return;
    }
    // The tables are keyed by level number from 0, so after a full run they hold keys 0, 1 and 2.
    onboarding->fittestGameCompleted(levelCorrectAnswers, levelWrongAnswers, levelAverageReactionTime);
}
