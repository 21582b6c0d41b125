/*
 * Builds a chart for each game with scores this week and files it under the game's main category.
 * Showing the report clears the old charts, fills new ones, then starts a routine that sizes the
 * scroll content and applies the opening filter; hiding it clears them again. The size of
 * createdObjects decides the not-ready panel, so clearing has to come before filling.
 */
#include "shell/lab/RecentGameTrends.h"

#include <algorithm>

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "shell/lab/LineGraphGameInfoController.h"
#include "shell/lab/RecentTrendCategoryFilterButton.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QUIManager.h"

using engine::GameObject;

void RecentGameTrends::onEnable() {
    ClearCreatedObjects();
    FillLastGameScores();
    startRoutine(calculateScrollHeight());
}

void RecentGameTrends::onDisable() { ClearCreatedObjects(); }

void RecentGameTrends::FillLastGameScores() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    QGamePresetManager* presets = QManagers::QGPM.get();
    QUIManager* ui = QManagers::QUIM.get();
    LineGraphGameInfoController* templ = lineChartContainerPrefab.get();
    size_t k = 0;
    if (rdb && presets && templ) {
        for (const auto& [gameId, history] : rdb->RetrieveAllGameHistoricalDatas()) {
            const std::vector<int32_t> scores = thisWeeksScores(history);
            const auto model = presets->getModelById(gameId);
            // A game with no scores this week or no preset model is passed over before anything is
            // created for it.
            if (scores.empty() || !model) continue;
            GameObject* go = addToCategory(*templ->gameObject(), graphContainers, static_cast<size_t>(model->gameMainCategory), gameId);
            if (!go) continue;
            auto* block = go->getComponent<LineGraphGameInfoController>();
            if (!block) continue;
            // k advances only once a block exists, so skipped games use up no colour.
            const engine::Color colour = colourAt(graphColors, k++);
            if (engine::LineChart* chart = block->chart()) {
                // The prefab's chart may have no colours yet, and writing element 0 of an empty
                // vector would be undefined.
                if (chart->dataColors.empty()) chart->dataColors.push_back(colour);
                else chart->dataColors[0] = colour;
                for (int32_t s : scores) {
                    chart->addPoint(0, {static_cast<float>(s), 0, true});
                    chart->categories.emplace_back();
                }
                // All zero: the preset axis range, not one fitted around a flat line.
                if (std::all_of(scores.begin(), scores.end(), [](int32_t s) { return s == 0; })) chart->autoYAxis = false;
                chart->redraw();
            }
            if (engine::Image* bg = block->BG.get()) bg->setColor(engine::Color(colour.r, colour.g, colour.b, 0.2f));
            if (engine::Text* t = block->gameName.get()) t->setText(GameSelectorController::titleOf(gameId));
            if (engine::Text* t = block->gameShortDescription.get()) t->setText(model->shortDescription);
            if (ui) ui->SetSmallIconAddressable(*model, block->gameIcon.get());
        }
    }
    // Also reached when a manager or the prefab is absent. Four created objects show the panel,
    // five hide it.
    showNotReady(createdObjects.size() < static_cast<size_t>(kEnoughGames));
}

engine::Routine RecentGameTrends::calculateScrollHeight() {
    // The new charts' heights are read at the end of the frame, not in onEnable, where they have
    // only just been created.
    co_await engine::endOfFrame();
    const float h = tallestOf(graphContainers);
    // The height is set once from the tallest container, because filterCategory does not resize
    // the content. A tallest container of 1400 gives 2000; the width is kept.
    if (engine::RectTransform* content = scrollContent.get()) content->setSizeDelta({content->sizeDelta().x, h + kContentExtra});
    if (QUIManager* ui = QManagers::QUIM.get()) ui->resetScrollViewItems({filterScrollRect, reportScrollRect});
    filterCategory(eGameCategoryFilterType::MEMORY);
}

void RecentGameTrends::filterCategory(eGameCategoryFilterType filterType) {
    showCategory(graphContainers, categoryFilterButtons, filterType, &RecentTrendCategoryFilterButton::type);
}
