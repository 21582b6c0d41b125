/*
 * Averages each game's scores of this week, has the database manager turn the average into a
 * comparison score, and draws that as a bar in the game's category container. Showing the report
 * clears, fills, then sizes the content at the end of the frame. There is no clearing on hide, so
 * the bars stay until the next showing.
 */
#include "shell/lab/RecentPercentile.h"

#include <algorithm>

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "shell/lab/PercentileBarController.h"
#include "shell/lab/PercentileCategoryFilterButton.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QUIManager.h"

using engine::GameObject;

void RecentPercentile::onEnable() {
    ClearCreatedObjects();
    FillPercentiles();
    startRoutine(calculateScrollHeight());
}

int32_t RecentPercentile::CalculateAverage(const std::vector<int32_t>& scores) {
    if (scores.empty()) return 0;
    int64_t sum = 0;
    for (int32_t s : scores) sum += s;
    // The sum is 64-bit so that many large scores cannot overflow it. Scores 7, 8 and 8 sum to 23
    // and give 7.
    return static_cast<int32_t>(sum / static_cast<int64_t>(scores.size()));
}

void RecentPercentile::FillPercentiles() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    QGamePresetManager* presets = QManagers::QGPM.get();
    QUIManager* ui = QManagers::QUIM.get();
    PercentileBarController* templ = percentileBarPrefab.get();
    size_t k = 0;
    if (rdb && presets && templ) {
        for (const auto& [gameId, history] : rdb->RetrieveAllGameHistoricalDatas()) {
            const auto model = presets->getModelById(gameId);
            if (!model) continue;
            // A game in the history without scores this week still gets a bar, scored from an
            // average of 0.
            const double p = rdb->retrieveCalculatedComparisionScore(gameId, CalculateAverage(thisWeeksScores(history)));
            GameObject* go = addToCategory(*templ->gameObject(), percentileContainers, static_cast<size_t>(model->gameMainCategory), gameId);
            if (!go) continue;
            auto* bar = go->getComponent<PercentileBarController>();
            if (bar) {
                if (ui) ui->SetSmallIconAddressable(*model, bar->gameIcon.get());
                bar->SetBar(GameSelectorController::titleOf(gameId), model->shortDescription, p, colourAt(graphColors, k));
            }
            // Advances for each created copy, even one without a bar component, which then leaves
            // its colour unused.
            ++k;
        }
    }
    showNotReady(createdObjects.size() < static_cast<size_t>(kEnoughGames));
}

engine::Routine RecentPercentile::calculateScrollHeight() {
    co_await engine::endOfFrame();
    // Measured over all containers, so the height set here serves whichever category is picked
    // later.
    const float h = tallestOf(percentileContainers);
    if (engine::RectTransform* content = scrollContent.get()) content->setSizeDelta({content->sizeDelta().x, h + kContentExtra});
    filterCategory(eGameCategoryFilterType::MEMORY);
}

void RecentPercentile::filterCategory(eGameCategoryFilterType filterType) {
    showCategory(percentileContainers, categoryFilterButtons, filterType, &PercentileCategoryFilterButton::filterType);
}
