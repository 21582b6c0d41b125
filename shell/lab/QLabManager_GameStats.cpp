// QLabManager: the game statistics: one selector per enabled catalogue game (made once,
// its last-played text refreshed at every opening) and the game card it opens.
#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "shell/lab/GameStatSelectorController.h"
#include "shell/lab/LabFormat.h"
#include "shell/lab/LabSprites.h"
#include "shell/lab/QLabManager.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QUIManager.h"

using engine::GameObject;
using engine::Log;
using engine::Text;

namespace {

// Skips a label that is not set, so a card that lacks one of its texts still fills all the others.
void setText(const engine::Ref<Text>& t, const std::string& s) {
    if (Text* label = t.get()) label->setText(s);
}

}  // namespace

// The handler holds its own copy of the card's reference, taken when this runs, so
// GameCardContainer must be set before the call; a container assigned afterwards would not be
// closed by this button.
void QLabManager::registerGameCardCloseButton() {
    engine::Button* close = GameCardCloseButton.get();
    if (!close) return;
    const R<GameObject> card = GameCardContainer;
    close->onClick.add(this, [card] {
        if (GameObject* g = card.get()) g->setActive(false);
    });
}

// Works in two phases: the first call that finds everything ready makes the selectors, and later
// calls only renew their last-played texts. A call that comes too early changes nothing, so it can
// be repeated freely.
void QLabManager::generateGameSelectors() {
    if (isGameSelectorsCreated) {
        for (const auto& s : gameStatCreatedStatSelectors) calculateLastPlayedDate(s.get());
        return;
    }
    QGamePresetManager* presets = QManagers::QGPM.get();
    GameStatSelectorController* templ = gameStatSelector.get();
    engine::RectTransform* parent = gameSelectorParentTransform.get();
    // The selectors wait for the catalogue (a later opening makes them).
    if (!presets || !presets->gameDataReady || !templ || !parent) return;
    // Set only once the checks above have passed. An opening before the catalogue is ready leaves
    // it false, and the next one tries again.
    isGameSelectorsCreated = true;
    engine::Ref<QLabManager> self(this);
    for (const GameModel& entry : presets->GameModelsPreset) {
        // The id is the key of every database lookup below, so an entry without one could show no
        // statistics.
        if (entry.gameId.empty() || !entry.isEnabled) continue;
        GameObject* go = GameObject::instantiate(*templ->gameObject(), parent->gameObject());
        // Makes the copy visible whatever state the template was in.
        go->setActive(true);
        auto* selector = go->getComponent<GameStatSelectorController>();
        if (!selector) continue;
        // The model goes in before the date is worked out, because calculateLastPlayedDate reads
        // the id from the selector and not from the entry.
        selector->loadModel(entry);
        gameStatCreatedStatSelectors.emplace_back(selector);
        calculateLastPlayedDate(selector);
        if (engine::Button* b = selector->GameSelectButton.get()) {
            // The click handler reaches the model through the selector at the time of the click.
            // Capturing the loop's entry by reference would tie the handler to the catalogue's own
            // storage.
            const R<GameStatSelectorController> ref(selector);
            b->onClick.add(this, [self, ref] {
                GameStatSelectorController* s = ref.get();
                if (s) self.with([s](QLabManager& m) { m.openGameCard(s->GameModel); });
            });
        }
    }
}

// Here -1 means never played, and a missing database gives the same value. This differs from
// fillDateTexts, where 0 marks the empty date.
void QLabManager::calculateLastPlayedDate(GameStatSelectorController* selector) {
    if (!selector) return;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    const int64_t t = rdb ? rdb->retrieveGameLastPlayedDate(selector->GameModel.gameId) : -1;
    selector->setLastPlayed(t == -1 ? std::string("Never Played") : "Last Played : " + LabFormat::localDate(t, dateSeparator));
}

// Shows the card, returns it to the top and then overwrites its texts, so nothing of the
// previously opened game stays in them. Without a database the card still opens, with zero counts
// and scores and the placeholder dates.
void QLabManager::openGameCard(const GameModel& model) {
    if (GameObject* card = GameCardContainer.get()) card->setActive(true);
    if (engine::ScrollRect* scroll = gameCardScrollRect.get()) scroll->setVerticalNormalizedPosition(1);
    LoadGameInfoImageAddressable(model);
    setText(gameNameText, GameSelectorController::titleOf(model.gameId));
    setText(gameDescriptionText, model.shortDescription);
    setText(gameMainCategoryText, LabFormat::categoryName(model.gameMainCategory));

    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    const std::string& id = model.gameId;
    const int64_t plays = rdb ? rdb->retrieveGamePlayCount(id) : 0;
    const double minutes = rdb ? rdb->retrieveGameLength(id) : 0;
    const std::array<int32_t, 3> scores = rdb ? rdb->retrieveHighScores(id) : std::array<int32_t, 3>{};
    const std::array<int64_t, 3> dates = rdb ? rdb->retrieveHighScoreDates(id) : std::array<int64_t, 3>{};
    const auto best = rdb ? rdb->retrieveMainBestStatTuple(id) : std::pair<std::string, int64_t>{"Best Stat ", 0};
    // The percentile of the newest high score.
    const double p = rdb ? rdb->retrieveCalculatedComparisionScore(id, scores[0]) : 0;

    setText(totalPlaysCountDynamicText, std::to_string(plays));
    setText(totalTimeDynamicText, LabFormat::rounded(minutes) + " Min");
    setText(bestScoreDynamicText, std::to_string(scores[0]));
    setText(bestStatDynamicDescriptionText, best.first);
    setText(bestStatDynamicText, std::to_string(best.second));
    setText(percentileText, LabFormat::rounded(p));
    setText(percentileBarText, LabFormat::rounded(p));
    // The bar takes a fraction while the two texts take the rounded percentage: 62.5 fills 0.625
    // of the bar, so the bar is finer than the number beside it.
    if (engine::Image* fill = percentileBarFill.get()) fill->setFillAmount(static_cast<float>(p / 100));
    fillHighScoreTexts(scores);
    fillDateTexts(dates);

    if (QEventManager* events = QManagers::QEVM.get()) {
        events->FireGameStatsViewEvent(eFireGameStatsEventType::GAME_STATS_CARD_OPEN);
        events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_GAMESTAT_CARD_OPEN);
    }
}

void QLabManager::LoadGameInfoImageAddressable(const GameModel& model) {
    LabSprites::setFromLabel(QUIManager::kGameInfoCoversLabel, model.gameId, gameInfoViewImage.get());
}

// The index runs over the labels but also reads the scores, so there may be no more labels than
// the three scores.
void QLabManager::fillHighScoreTexts(const std::array<int32_t, 3>& highScores) {
    for (size_t i = 0; i < topScoreTexts.size(); ++i) setText(topScoreTexts[i], std::to_string(highScores[i]));
}

// Follows the same index as the scores, so label i dates score i. A stored 0 becomes dashes;
// formatting it would show a real calendar day.
void QLabManager::fillDateTexts(const std::array<int64_t, 3>& highScoreDates) {
    for (size_t i = 0; i < topScoreDateTexts.size(); ++i)
        setText(topScoreDateTexts[i], highScoreDates[i] == 0 ? std::string("-/-/-") : LabFormat::localDate(highScoreDates[i], dateSeparator));
}
