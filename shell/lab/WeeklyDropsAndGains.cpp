/*
 * Rebuilds two lists of games, those whose mean score rose from one week to the next and those
 * whose mean fell, each time the report is enabled. Each game's history is summed into two
 * adjoining time windows, and the ratio of the two means picks the list that receives a copied and
 * filled row. The old rows are cleared first, because the number of created rows decides at the
 * end whether the not-ready panel shows. The filter buttons only switch which list is visible and
 * compute nothing again.
 */
#include "shell/lab/WeeklyDropsAndGains.h"

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/kit/KitFormat.h"
#include "engine/core/Time.h"
#include "shell/lab/DropsGainsFilterButton.h"
#include "shell/lab/GameGainDropController.h"
#include "shell/lab/LabFormat.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QUIManager.h"

using engine::GameObject;

namespace {

// The mean of the scores; 0 without any.
double meanOf(double sum, int64_t count) { return count > 0 ? sum / static_cast<double>(count) : 0; }

}  // namespace

void WeeklyDropsAndGains::onEnable() { CalculateAveragesAndComparisons(); }

void WeeklyDropsAndGains::CalculateAveragesAndComparisons() {
    CleanCreatedObjects();
    const int64_t now = engine::DeviceClock::utcNowMs();
    int gainNumber = 1, dropNumber = 1;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    QGamePresetManager* presets = QManagers::QGPM.get();
    QUIManager* ui = QManagers::QUIM.get();
    GameGainDropController* templ = gainDropPrefab.get();
    if (rdb && presets && templ) {
        for (const auto& [gameId, history] : rdb->RetrieveAllGameHistoricalDatas()) {
            double lastSum = 0, thisSum = 0;
            int64_t lastCount = 0, thisCount = 0;
            // Both windows are measured back from the one value of now. A score exactly one week
            // old still counts for this week, one exactly two weeks old for last week, and older
            // ones are left out of both sums.
            for (const auto& [t, score] : history) {
                if (t >= now - kWeekMs) {
                    thisSum += score;
                    ++thisCount;
                } else if (t >= now - 2 * kWeekMs) {
                    lastSum += score;
                    ++lastCount;
                }
            }
            const double lastMean = meanOf(lastSum, lastCount), thisMean = meanOf(thisSum, thisCount);
            const auto model = presets->getModelById(gameId);
            // meanOf gives 0 for a week without scores, so a game needs scores in both weeks to be
            // listed. The test also keeps the division below from dividing by zero.
            if (lastMean == 0 || thisMean == 0 || !model) continue;
            // This week's mean as a percentage of last week's: means of 80 then 100 give 125, a
            // gain, while 80 then 60 give 75, a drop.
            const double r = thisMean / lastMean * 100;
            const bool gain = r > 100;
            engine::RectTransform* parent = gain ? gainParent.get() : dropParent.get();
            if (!parent) continue;
            auto* row = addCopy(*templ->gameObject(), *parent->gameObject())->getComponent<GameGainDropController>();
            if (!row) continue;
            if (ui) ui->SetSmallIconAddressable(*model, row->gameIcon.get());
            row->SetGainOrDrop(gain);
            // A reference, so that the increment below advances the counter of the list this row
            // went to. Each list is thus numbered from 1 by itself, and skipped games use up no
            // number.
            int& number = gain ? gainNumber : dropNumber;
            if (engine::Text* t = row->gameNameText.get()) t->setText(GameSelectorController::titleOf(gameId));
            if (engine::Text* t = row->indexText.get()) t->setText(std::to_string(number) + ".");
            ++number;
            if (engine::Text* t = row->percentChangeText.get()) t->setText(Kit::KitFormat::number(r, "00") + "%");
            if (engine::Text* t = row->gameCategoryText.get())
                t->setText(LabFormat::capitalised(LabFormat::categoryName(static_cast<int32_t>(presets->getMainCategoryOfGameModel(gameId)))));
        }
    }
    // Counts the rows of both lists together, so three gains and two drops are enough for the
    // report. Without a manager or the row prefab no row is made and the panel shows as well.
    showNotReady(createdObjects.size() <= static_cast<size_t>(kTooFewRows));
    startRoutine(ResetScrollViews());
}

// Everything is switched off before the selector's own panel and button are switched on, so at
// most one list stays open. A null selector leaves them all off.
void WeeklyDropsAndGains::ControlScrollPanels(DropsGainsFilterButton* selector) {
    for (const auto& s : scrollParents)
        if (engine::ScrollRect* scroll = s.get()) scroll->gameObject()->setActive(false);
    for (const auto& b : filterButtons)
        if (DropsGainsFilterButton* f = b.get()) f->setAsSelected(false);
    if (!selector) return;
    if (GameObject* panel = selector->panelParent.get()) panel->setActive(true);
    selector->setAsSelected(true);
    startRoutine(ResetScrollViews());
}

engine::Routine WeeklyDropsAndGains::ResetScrollViews() {
    // Waits until the rows or the panel changed in this frame are in place before moving the lists
    // back to their start.
    co_await engine::endOfFrame();
    for (const auto& s : scrollParents)
        if (engine::ScrollRect* scroll = s.get()) scroll->setVerticalNormalizedPosition(1);
}
