// QUIManager: the Workouts tab (the difficulty lists of workout cards and their last-played
// labels), the workout landing and info views, the games' small icons, and the way back
// from a game's game-over view into the running workout.
#include <algorithm>
#include <string>

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/audio/GameTagController.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLabels.h"
#include "shell/progress/QWorkoutManager.h"
#include "shell/ui/QShellArt.h"
#include "shell/ui/QUIManager.h"
#include "shell/ui/WorkoutCategoryFilterButton.h"
#include "shell/ui/WorkoutInfoViewIncludedGameController.h"
#include "shell/ui/WorkoutSelectorController.h"

using namespace engine;

namespace {

// Turns the catalogue's workouts into cards, one list per difficulty, and takes a chosen workout
// from its landing view through the info view into play. The landing view keeps a copy in
// selectedWorkoutForInfoViewModel; its start button passes that copy to the info view, which hands
// it to QWorkoutManager for the steps that follow. Cards must exist before
// setWorkoutLastPlayedState runs, because it labels the ones already created. Both views are
// reused, so each opening destroys the icons or rows of the previous one, and both take their logo
// from the list that makeWorkoutPictures fills.
const char* const kNoWorkouts =
    "There is no data in gameModel lists, there may be a problem in GameCategoryParentsList inspector element";

// The image of an icon made from an icon template: its first child's.
Image* iconImageOf(GameObject* icon) {
    // A missing icon or one without children gives null, which SetSmallIconAddressable accepts: it
    // then sets no sprite.
    Transform* t = icon ? icon->transform() : nullptr;
    return t && t->childCount() > 0 ? t->child(0)->gameObject()->getComponent<Image>() : nullptr;
}

// The logo of a workoutID into the image.
void setWorkoutLogoOf(const std::vector<SpritePtr>& logos, Image* logo, int32_t workoutID) {
    // The workoutID is the position in the list, so id 3 needs at least four logos. A negative id,
    // one past the end, or a list not yet filled is logged, and the image keeps the sprite it had.
    if (!logo) return;
    const size_t i = static_cast<size_t>(workoutID);
    if (workoutID >= 0 && i < logos.size()) logo->setSprite(logos[i]);
    else Log::error("No workout logo for the workout id " + std::to_string(workoutID));
}

// The sign is tested before the cast, since -1 as size_t would be a huge number. An index outside
// the list gives null.
template <class T>
T* at(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

} // namespace

// ---- start and pictures ----

void QUIManager::registerEventsOfWorkoutLandingViewButtons() {
    // Back only closes the landing view. Start opens the info view with the workout the landing
    // view stored, so the handler needs no model of its own.
    Ref<QUIManager> self(this);
    if (Button* back = workoutLandingViewBackButton.get())
        back->onClick.add(this, [self] {
            self.with([](QUIManager& m) { m.setStateOfViewParent(m.workoutLandingViewParent.get(), false, false); });
        });
    if (Button* startButton = workoutLandingViewStartButton.get())
        startButton->onClick.add(this, [self] { self.with([](QUIManager& m) { m.startWorkoutInfoViewFromWorkoutLandingViewComponent(); }); });
}

void QUIManager::registerEventsOfWorkoutInfoViewButtons() {
    Ref<QUIManager> self(this);
    if (Button* back = workoutInfoViewBackButton.get())
        back->onClick.add(this, [] {
            // Back does not close the info view itself: it asks the workout manager for its
            // confirmation panel. The manager is looked up at each click, not kept from
            // registration.
            if (QWorkoutManager* w = QManagers::QWORKOUT.get()) w->activateAreYouSurePanel();
        });
    if (Button* go = workoutInfoViewContinueButton.get())
        go->onClick.add(this, [self] { self.with([](QUIManager& m) { m.onWorkoutContinueClicked(); }); });
}

void QUIManager::onWorkoutContinueClicked() {
    QWorkoutManager* w = QManagers::QWORKOUT.get();
    if (!w) return;
    // WORKOUT_STARTED is reported after this call, and on every press of the continue button, not
    // just the first of a workout.
    w->continueWorkout();
    w->fireWorkoutEvents(eFireWorkoutBaseEventType::WORKOUT_STARTED);
}

void QUIManager::makeWorkoutPictures() {
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (!presets) return;
    // One picture and logo per workoutID, drawn once the workouts have been read.
    Ref<QUIManager> self(this);
    presets->whenGameDataReady(this, [self] {
        // The callback may run long after registration, so both managers are looked up again
        // before use.
        QUIManager* m = self.get();
        QGamePresetManager* p = QManagers::QGPM.get();
        if (!m || !p) return;
        // Only an empty list is filled, so pictures already present are kept and a repeated call
        // does not draw them again.
        if (m->WorkoutSelectorImageList.empty()) m->WorkoutSelectorImageList = QShellArt::workoutPictures(p->WorkoutModels);
        if (m->WorkoutLogoImageList.empty()) m->WorkoutLogoImageList = QShellArt::workoutLogos(p->WorkoutModels);
    });
}

void QUIManager::SetSmallIconAddressable(const GameModel& model, Image* image) {
    Ref<Image> target(image);
    // The id is copied and the image held by Ref because the sprites may arrive after the caller's
    // model has gone.
    const std::string id = model.gameId;
    SpriteLabels::loadAll(kGameSmallIconsLabel).then([target, id](const Task<SpriteLabels::SpriteTable>& t) {
        if (!t.isSucceeded()) return;  // the loader logged why
        Image* img = target.get();
        // The icon may have been destroyed while the sprites loaded, for instance when the view
        // was refilled for another workout.
        if (!img) return;
        auto it = t.result().find(id);
        if (it != t.result().end()) img->setSprite(it->second);
    });
}

// ---- the cards ----

void QUIManager::generateWorkoutSelectors() {
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (!presets || presets->WorkoutModels.empty()) {
        Log::info(kNoWorkouts);
        return;
    }
    WorkoutSelectorController* templ = workoutSelectorController.get();
    if (!templ) {
        Log::error("QUIManager: no workout card template");
        return;
    }
    // The list's index is also the difficulty's number: a workout of difficulty 1 gets its card
    // under the second parent, and one whose number has no parent gets no card. Within a list the
    // cards keep the catalogue's order. Cards are added without clearing earlier ones, so a second
    // run would double them; on the snapshot path isGameViewSelectorsCreated prevents that.
    for (size_t d = 0; d < workoutViewScrollContentParents.size(); ++d) {
        RectTransform* parent = workoutViewScrollContentParents[d].get();
        if (!parent) continue;
        for (const WorkoutModel& w : presets->WorkoutModels) {
            if (!w.isEnabled || static_cast<size_t>(w.workoutDifficulty) != d) continue;
            GameObject* go = GameObject::instantiate(*templ->gameObject(), parent->gameObject());
            go->setName("WorkoutCard_" + std::to_string(w.workoutID));
            go->setActive(true);
            auto* card = go->getComponent<WorkoutSelectorController>();
            card->loadModel(w);
            workoutViewCreatedWorkoutSelectors.emplace_back(card);
            // The card's own icon strip joins the shared list, so it goes back to its start along
            // with the rest when the Workouts tab is left.
            if (ScrollRect* icons = card->workoutGameIconScrollViewParent.get()) WorkoutScrollRects.emplace_back(icons);
            card->registerWorkoutSelectButtonEvent(w);
        }
    }
}

// Returns without waiting for the labels, which follow once the server's time has arrived.
void QUIManager::setWorkoutLastPlayedState() { startRoutine(workoutLastPlayedState()); }

Routine QUIManager::workoutLastPlayedState() {
    Ref<QUIManager> self(this);
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) co_return;
    Task<std::string> time = rdb->GetTimeAsync();
    // The predicate holds its own copy of the task, and the wait is a named local for the reason
    // given at buildFromFirstSnapshot.
    auto answered = until([time] { return time.isCompleted(); });
    co_await answered;
    if (!self) co_return;
    std::string failure;
    const std::optional<int64_t> nowMs = serverMsOf(time, failure);
    // Without a server time no card is touched; the device's clock is not used instead.
    if (!nowMs) {
        Log::error("The last-played labels wait for the server time: " + failure);
        co_return;
    }
    // Fetched again because the pointer taken before the wait may no longer be valid.
    rdb = QManagers::QRDB.get();
    if (!rdb) co_return;
    // The current and the stored time go through the same two conversions, so their difference
    // compares like with like.
    const int64_t now = Kit::KitDateTime::toMs(calculateDate(*nowMs));
    const auto stored = rdb->retrieveWorkoutLastPlayedDateAsync();
    for (const auto& c : workoutViewCreatedWorkoutSelectors) {
        WorkoutSelectorController* card = c.get();
        if (!card) continue;
        // The stored times are keyed by the workout's name, not its workoutID, so a renamed
        // workout no longer finds its entry.
        auto it = stored.find(card->workoutModel.name);
        if (it == stored.end()) continue;  // never played: the card stays as it is
        // The whole text has to be a number: "123abc" is refused. A bad entry costs only its own
        // card the label, and the loop goes on.
        const std::optional<int64_t> playedMs = parseServerMs(it->second);
        if (!playedMs) {
            Log::warning("Skipped the last-played time of " + card->workoutModel.name + ": not a time");
            continue;
        }
        const int64_t played = Kit::KitDateTime::toMs(calculateDate(*playedMs));
        // The card receives the elapsed time, not a date: converted times 90,000,000 ms apart give
        // a span of 25 hours.
        card->isWorkoutCompletedHandler(WorkoutSelectorController::Span::ofMilliseconds(now - played));
    }
}

// ---- the difficulty lists ----

void QUIManager::onChangeWorkoutDifficultyButtonClicked(int index) {
    // One index picks both the list and its button. The range is that of the lists; a missing
    // button is tolerated further down.
    if (index < 0 || static_cast<size_t>(index) >= workoutViewScrollContainers.size()) {
        Log::error("No workout list " + std::to_string(index));
        return;
    }
    for (size_t i = 0; i < workoutViewScrollContainers.size(); ++i)
        if (GameObject* list = workoutViewScrollContainers[i].get()) list->setActive(static_cast<int>(i) == index);
    // All buttons are cleared before one is selected, so no earlier choice stays marked.
    for (const auto& b : workoutDifficultyControlButtons)
        if (WorkoutCategoryFilterButton* button = b.get()) button->setAsSelected(false);
    if (WorkoutCategoryFilterButton* button = at(workoutDifficultyControlButtons, index)) button->setAsSelected(true);
    resetScrollViewItems(WorkoutScrollRects);
    QEventManager* events = QManagers::QEVM.get();
    if (!events) return;
    // Only lists 0 and 1 have an event; a list at any other index would be shown without a report.
    if (index == 0) events->FireWorkoutViewEvent(eFireWorkoutViewEvent::WORKOUT_CATEGORY_FILTER_CASUAL);
    if (index == 1) events->FireWorkoutViewEvent(eFireWorkoutViewEvent::WORKOUT_CATEGORY_FILTER_ADVANCED);
}

void QUIManager::OnWorkoutCasualScrollClicked() {
    // The tab is switched first, then the list chosen. With Workouts already open the switch does
    // nothing and only the list changes.
    handleTabMenuClick(eTabMenu::Workouts);
    onChangeWorkoutDifficultyButtonClicked(static_cast<int>(eWorkoutDifficulty::CASUAL));
}

void QUIManager::OnWorkoutAdvancedScrollClicked() {
    handleTabMenuClick(eTabMenu::Workouts);
    onChangeWorkoutDifficultyButtonClicked(static_cast<int>(eWorkoutDifficulty::ADVANCED));
}

// ---- the landing view ----

void QUIManager::activateWorkoutLandingViewModel(const WorkoutModel& model) {
    // Kept as a copy because the start button is pressed later and passes no workout.
    selectedWorkoutForInfoViewModel = model;
    persistWorkoutLandingViewWithWorkoutModel(model);
    resetScrollViewItems(WorkoutScrollRects);
    setStateOfViewParent(workoutLandingViewParent.get(), true, false);
    if (QEventManager* events = QManagers::QEVM.get()) {
        events->FireWorkoutEvent(eFireWorkoutBaseEventType::WORKOUT_LANDING_VIEW, model.workoutID);
        events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_WORKOUT_LANDINGVIEW);
    }
    // Here tabMenuLastState is the tab still open beneath the view. Opened from Home, the workout
    // lists are reset above and Home's scroll views here.
    handleScrollResetByTabMenuType(tabMenuLastState);
}

void QUIManager::persistWorkoutLandingViewWithWorkoutModel(const WorkoutModel& model) {
    if (Text* t = workoutLandingViewWorkoutName.get()) t->setText(model.name);
    if (Text* t = workoutLandingViewMainCategory.get()) t->setText(model.workoutMainCategory);
    if (Text* t = workoutLandingViewLongDescription.get()) t->setText(model.description);
    setWorkoutLogoOf(WorkoutLogoImageList, workoutLandingViewLogoImage.get(), model.workoutID);
    const size_t n = model.includedGames.size();
    if (Text* t = workoutLandingViewNumberOfGames.get()) t->setText(std::to_string(n) + " Games");
    // Counts three minutes per game: four included games show "4 Games" and "12 Min".
    if (Text* t = workoutLandingViewEstimatedPlayTime.get()) t->setText(std::to_string(n * 3) + " Min");

    // The lists hold what the last opening made. Objects are destroyed before the lists are
    // cleared, since afterwards nothing here could find them and they would pile up in the view.
    for (auto& icon : workoutLandingViewIconsList) destroyMade(icon.get());
    workoutLandingViewIconsList.clear();
    for (auto& chip : workoutLandingViewTagsList)
        if (GameTagController* c = chip.get()) destroyMade(c->gameObject());
    workoutLandingViewTagsList.clear();

    QGamePresetManager* presets = QManagers::QGPM.get();
    GameObject* iconTemplate = workoutLandingViewIncludedGameIconPrefab.get();
    RectTransform* icons = workoutLandingViewIncludedGameIconsParent.get();
    RectTransform* chips = workoutLandingViewTagParent.get();
    std::vector<eGameSubCategory> shown;
    for (const std::string& id : model.includedGames) {
        // Empty when the catalogue is missing or does not know the id. The icon is still made,
        // only without a sprite, so the icons match the number of games shown; such a game adds no
        // skill chips.
        const auto game = presets ? presets->getModelById(id) : std::nullopt;
        if (iconTemplate && icons) {
            GameObject* icon = GameObject::instantiate(*iconTemplate, icons->gameObject());
            icon->setName("GameIcon_" + id);
            icon->setActive(true);
            workoutLandingViewIconsList.emplace_back(icon);
            if (game) SetSmallIconAddressable(*game, iconImageOf(icon));
        }
        if (!game || !chips) continue;
        // The distinct skills of the whole workout, in order of first appearance.
        for (eGameSubCategory sub : game->gameSubCategoryList) {
            // Skills already shown are skipped across games too: one game with A and B followed by
            // one with B and C gives the chips A, B, C.
            if (std::find(shown.begin(), shown.end(), sub) != shown.end()) continue;
            shown.push_back(sub);
            if (GameTagController* chip = makeTagChip(chips->gameObject(), sub)) workoutLandingViewTagsList.emplace_back(chip);
        }
    }
}

void QUIManager::startWorkoutInfoViewFromWorkoutLandingViewComponent() {
    setStateOfViewParent(workoutLandingViewParent.get(), false, false);
    activateWorkoutInfoViewModel(selectedWorkoutForInfoViewModel);
    resetScrollViewItems(WorkoutScrollRects);
}

// ---- the info view ----

void QUIManager::activateWorkoutInfoViewModel(const WorkoutModel& model) {
    // Filled before it is shown, so the view does not open with the previous workout's name and
    // rows.
    persistWorkoutInfoViewWithWorkoutModel(model);
    setStateOfViewParent(workoutInfoViewParent.get(), true, false);
    if (QEventManager* events = QManagers::QEVM.get()) {
        events->FireWorkoutEvent(eFireWorkoutBaseEventType::WORKOUT_INFO_VIEW, model.workoutID);
        events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_WORKOUT_INFOVIEW);
        events->TrackAttributionEvent(QAttributionEvents::WorkoutInfoView);
    }
    handleScrollResetByTabMenuType(tabMenuLastState);
}

void QUIManager::persistWorkoutInfoViewWithWorkoutModel(const WorkoutModel& model) {
    // The workout manager gets its workout here; the later calls to continueWorkout and
    // handleWorkoutStepCompleted do not name one.
    if (QWorkoutManager* w = QManagers::QWORKOUT.get()) w->model = model;
    if (Text* t = workoutInfoViewWorkoutName.get()) t->setText(model.name);
    setWorkoutLogoOf(WorkoutLogoImageList, workoutInfoViewWorkoutLogo.get(), model.workoutID);
    // Old rows go before the template is checked, so a missing template or parent leaves an empty
    // list, not the rows of another workout.
    for (auto& row : workoutInfoViewGameIconsList)
        if (WorkoutInfoViewIncludedGameController* r = row.get()) destroyMade(r->gameObject());
    workoutInfoViewGameIconsList.clear();
    WorkoutInfoViewIncludedGameController* templ = workoutInfoViewIncludedGameIconPrefab.get();
    RectTransform* parent = workoutInfoViewGameIconsParent.get();
    if (!templ || !parent) return;
    QGamePresetManager* presets = QManagers::QGPM.get();
    for (const std::string& id : model.includedGames) {
        GameObject* go = GameObject::instantiate(*templ->gameObject(), parent->gameObject());
        go->setName("WorkoutGame_" + id);
        go->setActive(true);
        auto* row = go->getComponent<WorkoutInfoViewIncludedGameController>();
        workoutInfoViewGameIconsList.emplace_back(row);
        row->setGameName(id);
        // Without the catalogue the category falls back to MEMORY, so the row still gets a
        // caption. The name shown is the game's id.
        const eGameMainCategory category = presets ? presets->getMainCategoryOfGameModel(id) : eGameMainCategory::MEMORY;
        row->setGameCategory(WorkoutInfoViewIncludedGameController::categoryCaption(enumName(category)));
        if (const auto game = presets ? presets->getModelById(id) : std::nullopt) SetSmallIconAddressable(*game, row->gameIcon.get());
    }
}

void QUIManager::OnReturnWorkoutInfoView(int score) {
    if (GameObject* view = GameOverParentView.get()) view->setActive(false);
    setStateOfViewParent(workoutInfoViewParent.get(), true, false);
    // The score goes to the workout manager last, when the game-over view is already off and the
    // info view is open again.
    if (QWorkoutManager* w = QManagers::QWORKOUT.get()) w->handleWorkoutStepCompleted(score);
}
