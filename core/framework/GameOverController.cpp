/*
 * Fills the result view from one event of the score manager and turns button clicks into outgoing
 * events. A result sets which buttons show, writes its values into all the matching labels, makes
 * one case panel visible, restarts the percentile animation and then reports the completed game.
 * The view model kept from that result supplies the score and game id that the button handlers
 * send later.
 */
#include "core/framework/GameOverController.h"

#include <cmath>

#include "core/QManagers.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/IQWorkoutManager.h"
#include "core/seams/Seam.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Gives null both for an index past the end and for an empty reference, so callers need one test.
template <class T>
T* at(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

template <class T, class F>
void each(const std::vector<Ref<T>>& list, F&& fn) {
    for (const auto& r : list)
        if (T* p = r.get()) fn(*p);
}

void setAll(const std::vector<Ref<Text>>& labels, const std::string& s) {
    each(labels, [&](Text& t) { t.setText(s); });
}

} // namespace

void GameOverController::start() {
    // The subscription is made only if the score manager exists by now; nothing here tries again
    // later.
    if (QScoreManager* scores = QManagers::QSCRM.get())
        scores->LoadGameScoreModelToController.add(
            this, [this](std::shared_ptr<GameScoreViewModel> m, int32_t high, QScoreManager::BestStat best, double p,
                         eGameOverCase c, std::string msg) { InitGameOverScene(std::move(m), high, std::move(best), p, c, std::move(msg)); });
    auto& ui = Seam<IQUIManager>::get();
    for (size_t i = 0; i < 3; ++i) {
        if (Button* b = at(GameOverReturnHomeButtons, i)) b->onClick.add(this, [this] { onReturnHome(); });
        if (Button* b = at(GameOverRestartButtons, i)) b->onClick.add(this, [this] { onRestart(); });
        if (Button* b = at(GameOverContinueWorkoutButtons, i)) {
            b->onClick.add(this, [this] { onContinueWorkout(); });
            ui.StartButtonBlinking(b, kBlinkMax, kBlinkMin, kBlinkSeconds);
        }
        if (Button* b = at(GameOverRestartButtons, i)) ui.StartButtonBlinking(b, kBlinkMax, kBlinkMin, kBlinkSeconds);
    }
}

void GameOverController::loadScoreModel(std::shared_ptr<GameScoreViewModel> scoreViewModel) {
    // A null model leaves the previous one in place, and the field begins with a default object,
    // so InitGameOverScene and the button handlers can dereference it.
    if (scoreViewModel) gameScoreViewModel = std::move(scoreViewModel);
}

void GameOverController::InitGameOverScene(std::shared_ptr<GameScoreViewModel> scoreViewModel, int32_t highestScore,
                                           QScoreManager::BestStat bestStat, double percentile,
                                           eGameOverCase gameOverCase, std::string message) {
    const bool workout = Seam<IQWorkoutManager>::get().isWorkoutModeActive;
    auto show = [](const std::vector<Ref<Button>>& buttons, bool on) {
        each(buttons, [on](Button& b) { b.gameObject()->setActive(on); });
    };
    // A running workout offers only Continue; otherwise that is hidden and the other three kinds
    // show.
    show(GameOverContinueWorkoutButtons, workout);
    show(GameOverReturnHomeButtons, !workout);
    show(GameOverRestartButtons, !workout);
    show(GameOverCheckOutLabButtons, !workout);

    loadScoreModel(std::move(scoreViewModel));
    const GameScoreViewModel& result = *gameScoreViewModel;

    setAll(tmBestScores, std::to_string(highestScore));
    setAll(tmCurrentScores, std::to_string(result.score));
    // The panels go off before one comes on, since the panel of the last result may still be
    // active; a case with no panel leaves them all off.
    each(GameOverSubCasesParent, [](GameObject& panel) { panel.setActive(false); });
    setAll(tmBestStatDescriptions, bestStat.first);
    setAll(tmBestStatValues, std::to_string(bestStat.second));
    setAll(tmCurrentStats, std::to_string(result.stat));
    setAll(tmGameOverMessages, message);

    resetPercentile();
    playPercentile(percentile);

    if (GameObject* panel = at(GameOverSubCasesParent, static_cast<size_t>(gameOverCase))) panel->setActive(true);

    // Sent once per call, so filling the view again for the same result would report another
    // completed game.
    Seam<IQBadgeManager>::get().SetBadgeEarned(IQBadgeManager::CONDITION::COMPLETEDFIRSTGAME);
    auto& events = Seam<IQEventManager>::get();
    events.FireGameOverEvent(eFireGameOverEventType::GAME_OVER_COMPLETED, result.gameId);
    events.FireGameEvent(eFireGameBaseEventType::GAME_COMPLETED, result.gameId);
    events.FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_GAME_COMPLETED);
    events.TrackAttributionEvent(IQEventManager::kAttributionGameCompleted);
}

// Ends whatever still runs from the last result before setting zeros; otherwise an unfinished 3 s
// tween would go on writing over them. Tweens are killed by the object they were started on:
// rectangle, marker and bar.
void GameOverController::resetPercentile() {
    each(percentileMarkers, [](GameObject& marker) {
        RectTransform* rt = RectTransform::of(&marker);
        if (rt) {
            Tweens::kill(rt);
            rt->setAnchors({0, 1}, {0, 1});
            rt->setAnchoredPosition({0, 90});
        }
        Tweens::kill(&marker);
        if (Text* label = marker.getComponentInChildren<Text>(true)) label->setText("0");
    });
    each(percentileImageFill, [](Image& bar) {
        Tweens::kill(&bar);
        bar.setFillAmount(0);
    });
}

// A percentile of 62.7 gives p = 0.627 and whole = 62: the bar fills to 0.627, the marker's
// anchors move to 0.627 of its parent's width, and the label counts up to "62 %". Rounding down
// keeps 99.9 from showing as 100.
void GameOverController::playPercentile(double percentile) {
    const float p = static_cast<float>(percentile / 100.0);
    const int whole = static_cast<int>(std::floor(percentile));
    each(percentileMarkers, [&](GameObject& marker) {
        if (RectTransform* rt = RectTransform::of(&marker)) {
            Tweens::to(rt, &RectTransform::anchorMin, &RectTransform::setAnchorMin, Vec2{p, 1}, kPercentileSeconds);
            Tweens::to(rt, &RectTransform::anchorMax, &RectTransform::setAnchorMax, Vec2{p, 1}, kPercentileSeconds);
            rt->setAnchoredPosition({0, 15});
        }
        if (Text* label = marker.getComponentInChildren<Text>(true)) {
            // The counter runs on after this call, so it holds a reference and checks it at each
            // step.
            Ref<Text> ref(label);
            Tweens::counter(&marker, 0, whole, kPercentileSeconds, [ref](int v) {
                if (Text* t = ref.get()) t->setText(std::to_string(v) + " %");
            });
        }
    });
    each(percentileImageFill, [&](Image& bar) {
        Tweens::to(&bar, &Image::fillAmount, &Image::setFillAmount, p, kPercentileSeconds);
    });
}

void GameOverController::onRestart() {
    if (GameObject* view = Seam<IQUIManager>::get().GameOverParentView.get()) view->setActive(false);
    // The address of the active scene is preferred; the game id is used when there is no scene
    // manager.
    std::string address = QManagers::QSCM ? QManagers::QSCM->CurrentActiveScene : gameScoreViewModel->gameId;
    ReloadCurrentGame.raise(address);
    Seam<IQEventManager>::get().FireGameOverEvent(eFireGameOverEventType::GAME_OVER_RESTART, gameScoreViewModel->gameId);
}

void GameOverController::onReturnHome() {
    returnHomeScreen.raise();
    Seam<IQEventManager>::get().FireGameOverEvent(eFireGameOverEventType::GAME_OVER_RETURN_HOME, gameScoreViewModel->gameId);
}

void GameOverController::onContinueWorkout() {
    returnWorkoutInfoView.raise(gameScoreViewModel->score);
    Seam<IQEventManager>::get().FireGameOverEvent(eFireGameOverEventType::GAME_OVER_CONTINUE_WORKOUT,
                                                  gameScoreViewModel->gameId);
}
