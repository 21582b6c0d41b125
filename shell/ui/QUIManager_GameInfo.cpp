// QUIManager: the game info view, the how-to-play view and the play path into a game.
#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/audio/GameTagController.h"
#include "core/boot/QUtils.h"
#include "core/catalogue/QPresetKeys.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/Seam.h"
#include "core/texts/QTexts.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLabels.h"
#include "engine/tween/Tween.h"
#include "engine/video/VideoClip.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/HowToPlayViewController.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

// Fills the info view for one chosen game and leads from it into the game's scene, directly or by
// way of the how-to-play view. The chosen game lives in selectedGameForInfoViewModel; opening the
// view sets it, and the play, how-to-play and enjoy handlers read it later, so it must be set
// before they run. Covers, videos and the enjoyed flag arrive asynchronously, so their
// continuations hold a Ref to the manager and test it before touching a widget.
void QUIManager::registerGameInfoViewButtons() {
    Ref<QUIManager> self(this);
    if (Button* back = gameInfoViewBackButton.get())
        back->onClick.add(this, [self] { self.with([](QUIManager& m) { m.setStateOfViewParent(m.gameInfoViewParent.get(), false, false); }); });
    if (Button* play = gameInfoViewPlayButton.get())
        play->onClick.add(this, [self] { self.with([](QUIManager& m) { m.startGameFromInfoViewComponent(); }); });
    if (Button* howTo = gameInfoViewHowToPlayButton.get())
        howTo->onClick.add(this, [self] { self.with([](QUIManager& m) { m.activateHowToPlayView(m.selectedGameForInfoViewModel); }); });
    for (const auto& b : didYouEnjoyButtons)
        if (Button* enjoy = b.get()) {
            // The handler gets the very button that was clicked, because the shake plays on that
            // one while the flag and the sprites are common to them all.
            Ref<Button> button(enjoy);
            enjoy->onClick.add(this, [self, button] { self.with([&](QUIManager& m) { m.OnEnjoyedThisGameButtonClicked(button.get()); }); });
        }
}

// ---- the info view ----

void QUIManager::activateGameInfoViewModel(const GameModel& model) {
    fadeInPlayButton(gameInfoViewPlayButton.get());
    // The view's buttons carry no game of their own. Without this assignment they would act on the
    // game opened before.
    selectedGameForInfoViewModel = model;
    persistGameInfoViewWithGameModel(model);
    setStateOfViewParent(gameInfoViewParent.get(), true, false);
    if (QEventManager* events = QManagers::QEVM.get()) {
        events->FireGameEvent(eFireGameBaseEventType::GAMEINFOVIEW, model.gameId);
        events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_GAME_INFOVIEW);
    }
    handleScrollResetByTabMenuType(tabMenuLastState);
}

// Each widget is looked up separately, so a missing one is skipped and the rest are still filled.
// The cover is only requested here and may appear after the texts.
void QUIManager::persistGameInfoViewWithGameModel(const GameModel& model) {
    if (Text* t = gameInfoViewName.get()) t->setText(GameSelectorController::titleOf(model.gameId));
    if (Text* t = gameInfoViewDescription.get()) t->setText(model.description);
    loadGameInfoImageAddressable(model);
    persistGameTagsFromGameViewModel(model);
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    // -1 means no score, and a missing database is treated the same way. A stored score of 0
    // therefore shows as "0", not as "Not played yet".
    const int32_t high = rdb ? rdb->retrieveHighScore(model.gameId) : -1;
    if (Text* t = gameInfoHighestScore.get()) t->setText(high == -1 ? std::string("Not played yet") : std::to_string(high));
    const auto best = rdb ? rdb->retrieveMainBestStatTuple(model.gameId) : std::pair<std::string, int64_t>{"Best Stat ", 0};
    if (Text* t = gameInfoViewBestStatDescription.get()) t->setText(best.first);
    if (Text* t = gameInfoViewBestStat.get()) t->setText(std::to_string(best.second));
    UpdateDidYouEnjoyPanels(model.gameId);
}

void QUIManager::loadGameInfoImageAddressable(const GameModel& model) {
    Ref<QUIManager> self(this);
    // The callback can run after the caller's model has gone, so it keeps its own copy of the id.
    const std::string id = model.gameId;
    SpriteLabels::loadAll(kGameInfoCoversLabel).then([self, id](const Task<SpriteLabels::SpriteTable>& t) {
        QUIManager* m = self.get();
        if (!m || !t.isSucceeded()) return;  // the loader logged why
        auto it = t.result().find(id);
        if (it == t.result().end()) {
            Log::error("No info cover named " + id + " in " + kGameInfoCoversLabel);
            return;  // the previous picture stays
        }
        if (Image* img = m->GameInfoViewGameImage.get()) img->setSprite(it->second);
    });
}

// Rebuilds the tag row from nothing: the old chips go before the checks below, so a game without
// tags shows an empty row instead of the previous game's tags.
void QUIManager::persistGameTagsFromGameViewModel(const GameModel& model) {
    for (auto& tag : gameTags)
        if (GameTagController* chip = tag.get()) destroyMade(chip->gameObject());
    gameTags.clear();
    GameObject* parent = gameInfoViewTagParent.get();
    if (model.gameSubCategoryList.empty() || !gameTagInstance || !parent) {
        Log::info("Please check inspector assignments of tag controllers, and game special workoutsList from model");
        return;
    }
    for (eGameSubCategory sub : model.gameSubCategoryList) gameTags.emplace_back(makeTagChip(parent, sub));
}

// Clones the template chip under the parent and returns it; the caller keeps it in gameTags so
// that the next rebuild can destroy it.
GameTagController* QUIManager::makeTagChip(GameObject* parent, eGameSubCategory sub) {
    GameTagController* templ = gameTagInstance.get();
    if (!templ || !parent) return nullptr;
    GameObject* go = GameObject::instantiate(*templ->gameObject(), parent);
    go->setActive(true);
    auto* chip = go->getComponent<GameTagController>();
    chip->setTagText(std::string(QTexts::gameTag(sub)));
    // The enum value is the index into gameTagIcons, so the icon list must follow the enum's
    // order. With 10 icons, value 9 takes the last one and value 10 keeps the template's own icon.
    const size_t i = static_cast<size_t>(sub);
    if (Image* icon = chip->tagIconImage.get(); icon && i < gameTagIcons.size()) icon->setSprite(gameTagIcons[i]);
    return chip;
}

// Sprite 1 stands for enjoyed and sprite 0 for not enjoyed, so the list needs both. Without a
// database the flag reads as not enjoyed.
void QUIManager::UpdateDidYouEnjoyPanels(const std::string& gameId) {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    const bool enjoyed = rdb && rdb->retrieveEnjoyedThisGame(gameId);
    for (const auto& b : didYouEnjoyButtons)
        if (Button* button = b.get())
            if (auto* img = dynamic_cast<Image*>(button->targetGraphic.get())) img->setSprite(didYouEnjoyButtonSprites[enjoyed ? 1 : 0]);
}

Task<void> QUIManager::OnEnjoyedThisGameButtonClicked(Button* button) {
    Ref<QUIManager> self(this);
    if (button) {
        Tweens::kill(button->transform(), true);  // a shake still running ends where it started
        tweenShakePosition(button->transform(), 1, 5, 10, 90, false, true);
    }
    // Copied before the first suspension, so the save, the log line and the event all name the
    // same game even if the selection changes meanwhile.
    const std::string gameId = selectedGameForInfoViewModel.gameId;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) co_return;
    // Read before the save starts, so that a snapshot landing during the save is noticed. If the
    // count goes from 4 to 5 by the time the save ends, the wait below is skipped; if it is still
    // 4, the coroutine waits for the next snapshot.
    const unsigned seen = snapshotCount_;
    Ref<QRealtimeDBManager> db(rdb);
    auto save = rdb->saveEnjoyedThisGame(gameId);
    try {
        co_await save;
    } catch (const TaskException& e) {
        // A failed save leaves the sprites as they were and sends no event.
        Log::error("The enjoyed flag of " + gameId + " was not saved: " + e.error().message);
        co_return;
    }
    // Either object may have been destroyed while the save was pending, and both are used below.
    if (!self || !db) co_return;
    // The sprites show the stored flag: the snapshot that brings the change back comes first.
    if (snapshotCount_ == seen) {
        Promise<void> landed;
        db->OnSnapshotReady.addOnce([landed]() mutable { landed.resolve(); });
        auto back = landed.task();  // awaited as a local (see QRealtimeDBManager's coroutine rule)
        co_await back;
        if (!self) co_return;
    }
    UpdateDidYouEnjoyPanels(gameId);
    if (QEventManager* events = QManagers::QEVM.get()) events->FireGameEvent(eFireGameBaseEventType::ENJOY_THIS_GAME, gameId);
}

// ---- the play path ----

void QUIManager::startGameFromInfoViewComponent() {
    const std::string gameId = selectedGameForInfoViewModel.gameId;
    QUtils* utils = QManagers::QUTILS.get();
    // Without utils the game counts as not watched, so Play then leads to the how-to-play view.
    if (utils && utils->getHowToPlayVideoWatched(gameId)) {
        setStateOfViewParent(gameInfoViewParent.get(), false, false);
        setStateOfViewParent(howToPlayViewParent.get(), false, false);
        setStateOfViewParent(workoutInfoViewParent.get(), false, false);
        if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->LoadSceneAdditiveAddressable(gameId);
        return;
    }
    activateHowToPlayView(selectedGameForInfoViewModel);
    // The flag is set when the view is opened, not when the video ends, so the next Play for this
    // game goes straight to the scene. Opening the view from its own button doesn't set it.
    if (utils) utils->setHowToPlayVideoWatched(gameId);
}

void QUIManager::activateHowToPlayView(const GameModel& model) {
    setStateOfViewParent(howToPlayViewParent.get(), true, false);
    // The leading :: names the class, since the member of the same name hides it here. The view is
    // initialised before the video is requested, so the clip arrives in a view that is ready.
    if (::HowToPlayViewController* view = HowToPlayViewController.get()) view->initHowToPlayView();
    if (QEventManager* events = QManagers::QEVM.get()) events->FireGameEvent(eFireGameBaseEventType::HOWTOPLAY, model.gameId);
    Seam<IQBadgeManager>::get().SetBadgeEarned(IQBadgeManager::CONDITION::HOWTOPLAYUSED);
    persistHowToPlayViewModelAddressable(model);
}

void QUIManager::persistHowToPlayViewModelAddressable(const GameModel& model) {
    if (!QPresetKeys::isGameId(model.gameId)) {
        Log::error("No how-to-play video for the game id " + QPresetKeys::printable(model.gameId));
        // Emptying the task also disowns an earlier load still in flight: its callback no longer
        // matches and plays nothing.
        currentHowToPlayVideoDownloadingTask = {};
        return;
    }
    auto load = VideoClip::load(kVideoAddressPrefix + model.gameId);
    // Stored before the callback is attached, since the callback compares against it. If game A is
    // requested and then B, A's callback finds B's state here and returns.
    currentHowToPlayVideoDownloadingTask = load;
    Ref<QUIManager> self(this);
    load.then([self](const Task<std::shared_ptr<VideoClip>>& t) {
        QUIManager* m = self.get();
        // Only the latest request plays; a failed load was logged by the loader.
        if (!m || m->currentHowToPlayVideoDownloadingTask.state() != t.state() || !t.isSucceeded()) return;
        if (::HowToPlayViewController* view = m->HowToPlayViewController.get()) view->PlayVideo(t.result());
    });
}

// Second way into the scene, which doesn't consult the watched flag. It starts the game last
// chosen in the info view.
void QUIManager::startGameFromHowToPlayViewComponent() {
    const std::string gameId = selectedGameForInfoViewModel.gameId;
    if (QEventManager* events = QManagers::QEVM.get()) events->FireHowToPlayViewEvent(eFireHowToPlayEventType::GAME_START, gameId);
    setStateOfViewParent(gameInfoViewParent.get(), false, false);
    setStateOfViewParent(howToPlayViewParent.get(), false, false);
    if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->LoadSceneAdditiveAddressable(gameId);
}
