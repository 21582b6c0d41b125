// QLabManager: life, the main menu and its sections' openings, and the activity statistics
// (totals, the calorie message, the pie with the favourite category, the day circles and the
// month). The performance charts, game statistics and badges are in files of their own.
#include "shell/lab/QLabManager.h"

#include <chrono>
#include <utility>

#include "cloud/analytics/QEventManager.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/services/QShareManager.h"
#include "core/QManagers.h"
#include "core/kit/KitFormat.h"
#include "core/models/EnumNames.h"
#include "core/models/eGameMainCategory.h"
#include "engine/core/Log.h"
#include "services/Settings.h"
#include "shell/lab/LabActivityPanelController.h"
#include "shell/lab/LabFormat.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/progress/QStreakManager.h"
#include "shell/progress/StreakDayController.h"
#include "shell/ui/QUIManager.h"

using engine::GameObject;
using engine::Log;
using engine::Task;
using engine::Text;

namespace {

void setText(const engine::Ref<Text>& t, const std::string& s) {
    if (Text* label = t.get()) label->setText(s);
}

// The handler holds a reference to the manager rather than the raw pointer m, and fn reaches the
// manager through that reference at the click. A button the scene left unset gets no handler and
// raises no error.
void onClick(const engine::Ref<engine::Button>& button, QLabManager* m, std::function<void(QLabManager&)> fn) {
    engine::Button* b = button.get();
    if (!b) return;
    engine::Ref<QLabManager> self(m);
    b->onClick.add(m, [self, fn] { self.with(fn); });
}

}  // namespace

// ---- life ----

void QLabManager::awake() {
    inst = this;
    QManagers::QLAB = this;
    dateSeparator = services::Settings::get(kDateSeparatorSetting, kDefaultDateSeparator);
}

void QLabManager::start() {
    // A second call must not register again: each button would then have two handlers, and one
    // click would prepare all the data twice.
    if (started_) return;
    started_ = true;
    registerLabMainMenuButtons();
    registerMainTabsCloseButtons();
    registerGameCardCloseButton();
    registerQPSScrollState();
    registerBadgeDetailPagination();
}

void QLabManager::onDestroy() {
    // Only the manager that is still registered clears the entry; if a newer one has replaced it
    // in awake, that one stays reachable.
    if (QManagers::QLAB.get() == this) QManagers::QLAB = nullptr;
}

// ---- the menu ----

void QLabManager::registerLabMainMenuButtons() {
    struct Entry {
        const R<engine::Button>* button;
        const R<GameObject>* parent;
        // Without a value the section opens but no view event is sent, as for the insight reports.
        std::optional<eFireLabViewEvent> event;
    };
    const Entry entries[] = {
        {&GameStatsButton, &GameStatsParent, eFireLabViewEvent::LAB_GAME_STATS},
        {&ActivityStatsButton, &ActivityStatsParent, eFireLabViewEvent::LAB_ACTIVITY_STATS},
        {&PerformanceStatsButton, &PerformanceStatsParent, eFireLabViewEvent::LAB_PERFORMANCE_STATS},
        {&BadgesButton, &BadgesParent, eFireLabViewEvent::LAB_BADGES},
        {&InsightReportsButton, &InsightReportsParent, std::nullopt},
    };
    for (const Entry& e : entries) {
        // The entries point at the manager's fields and live only as long as this method, so the
        // section and the event are copied out for the handler to keep.
        const R<GameObject> parent = *e.parent;
        const auto event = e.event;
        onClick(*e.button, this, [parent, event](QLabManager& m) {
            m.activateLabMenu(parent.get(), true);
            if (QEventManager* events = QManagers::QEVM.get(); events && event) events->FireLabViewEvent(*event);
        });
    }
}

void QLabManager::registerMainTabsCloseButtons() {
    const std::pair<const R<engine::Button>*, const R<GameObject>*> backs[] = {
        {&gameStatsGoBackButton, &GameStatsParent},
        {&activityStatsGoBackButton, &ActivityStatsParent},
        {&performanceStatsGoBackButton, &PerformanceStatsParent},
        {&badgeGoBackButton, &BadgesParent},
        {&insightReportGoBackButton, &InsightReportsParent},
    };
    for (const auto& [button, parent] : backs) {
        const R<GameObject> section = *parent;
        onClick(*button, this, [section](QLabManager&) {
            if (GameObject* g = section.get()) g->setActive(false);
        });
    }
}

// The data is read before the section becomes visible, and also when the call hides a section or
// go is null.
void QLabManager::activateLabMenu(GameObject* go, bool isActive) {
    prepareData();
    if (go) go->setActive(isActive);
}

void QLabManager::prepareData() {
    preparation_.clear();
    auto step = [this](const char* name, void (QLabManager::*op)()) {
        preparation_.emplace_back(name);
        (this->*op)();
    };
    step("generateGameSelectors", &QLabManager::generateGameSelectors);
    // This step only starts the totals: the four-week texts wait for the server time and may be
    // written after all the later steps are done.
    step("fillForm", &QLabManager::fillForm);
    step("getPieCharData", &QLabManager::getPieCharData);
    step("getRadarChartData", &QLabManager::getRadarChartData);
    step("getMonthlyGaugeChartData", &QLabManager::getMonthlyGaugeChartData);
    step("getSubQPSGaugeChartData", &QLabManager::getSubQPSGaugeChartData);
    step("getSubQPSLineChartData", &QLabManager::getSubQPSLineChartData);
    step("fillStreak", &QLabManager::fillStreak);
    // The check pass belongs to the badge manager and so cannot go through step. It has to come
    // before the groups' counts, or a badge found earned in this pass would be missing from them
    // until the next opening. The name is noted even when there is no badge manager.
    preparation_.emplace_back("ControlBadges");
    if (QBadgeManager* badges = QManagers::QBDG.get()) badges->ControlBadges();
    step("SetBadgeGroupCompletedTexts", &QLabManager::SetBadgeGroupCompletedTexts);
}

// Nothing is switched on here: the menu shows because every object in LabParents is hidden, so a
// new section has to be in that list as well.
void QLabManager::gotoLabMainMenu() {
    for (const auto& p : LabParents)
        if (GameObject* g = p.get()) g->setActive(false);
}

// ---- activity statistics: totals ----

Kit::KitDateTime::Date QLabManager::calculateDate(int64_t epochMs) { return QUIManager::calculateDate(epochMs); }

// The task is not waited for, and a failure inside it would otherwise go unseen, so it ends as a
// warning in the log. The continuation captures nothing of the manager and may run after it is
// gone.
void QLabManager::fillForm() {
    fillFormAsync().then([](const Task<void>& t) {
        if (t.isFaulted()) Log::warning("fillForm ended: " + t.error()->message);
    });
}

Task<void> QLabManager::fillFormAsync() {
    engine::Ref<QLabManager> self(this);
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) co_return;
    const int64_t count = rdb->retrieveTotalPlayCount();
    const double workouts = rdb->retrieveTotalWorkoutCount();
    const double minutes = rdb->retrieveTotalPlayLength();
    const std::string workoutsText = std::to_string(static_cast<int64_t>(workouts));
    setText(totalWorkoutsCountText, workoutsText);
    setText(totalGamesCountText, std::to_string(count));
    setText(totalTimeSpentText, LabFormat::rounded(minutes) + " Min");
    // The calories come from the unrounded minutes: 10.4 minutes make 36.4 calories before
    // rounding, where the 10 shown in the text would make 35.
    setText(brainPanelMessageText, Kit::KitFormat::composite(kCalorieMessage, {LabFormat::rounded(minutes),
                                                                               LabFormat::rounded(minutes * kCaloriesPerMinute)}));

    auto clock = rdb->GetTimeAsync();
    const std::string nowText = co_await clock;
    // The manager may have been destroyed during the wait for the server time; its text fields
    // must not be touched then.
    if (!self) co_return;
    // An unreadable time ends the method here: the four-week texts keep what they had, and the
    // all-time texts above are already set.
    const auto nowMs = LabFormat::parseMs(nowText);
    if (!nowMs) {
        Log::error("fillForm: the server time is not a time: \"" + nowText + "\"");
        co_return;
    }
    // The window is 30 * 86400000 = 2592000000 ms. That is beyond a 32-bit int; the product is
    // right because kDayMs is 64 bits wide.
    const RecentPlays recent = recentPlays(*nowMs, kFourWeeksDays * kDayMs);
    setText(lastFourWeeksWorkoutsCountText, workoutsText);
    setText(lastFourWeeksGamesCountText, std::to_string(recent.games));
    setText(lastFourWeeksTimeSpentText, LabFormat::rounded(recent.minutes) + " Min");
}

// Goes through the whole play-time list at each call. With a 30-day window, a play 29 days old
// counts and adds its minutes; one exactly 30 days old does not, and neither does an entry with an
// unreadable time, as its age reaches back to 1970. Without a database the result is 0 games and 0
// minutes.
QLabManager::RecentPlays QLabManager::recentPlays(int64_t serverNowMs, int64_t windowMs) {
    RecentPlays out;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return out;
    const auto now = calculateDate(serverNowMs);
    for (const auto& [key, entry] : rdb->retrieveTotalPlayLengthDict()) {
        const auto age = now - calculateDate(LabFormat::parseMs(entry.timestamp).value_or(0));
        if (age >= std::chrono::milliseconds(windowMs)) continue;
        out.minutes += entry.lenght;
        ++out.games;
    }
    return out;
}

// ---- activity statistics: the pie ----

void QLabManager::getPieCharData() {
    // The display name comes from outside: shown as it stands, without markup.
    std::string name;
    if (QAuthManager* auth = QManagers::QAUTH.get(); auth && auth->currentUser) name = auth->currentUser->displayName;
    if (Text* t = activityStatsNameText.get()) t->setPlainText("Hello, " + name);

    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    // Without a database the list is empty, every category reads as 0 below, and the blocker for
    // an empty pie is shown.
    const std::vector<double> values = rdb ? rdb->retrieveCognitiveLengthDict() : std::vector<double>{};
    std::string favourite;
    float favouriteMinutes = 0;
    bool allZero = true;
    engine::PieChart* pie = pieChart.get();
    // One pass fills the pie and finds the favourite. For the values 12.5, 30.9, 30.9, 0 and 4 the
    // favourite becomes category 1 at the second value, and the equal third does not replace it.
    // The sentence then says 30 minutes, because the cast below cuts the fraction off.
    for (int i = 0; i < 5; ++i) {
        const std::string category = LabFormat::categoryName(i);
        const float v = static_cast<size_t>(i) < values.size() ? static_cast<float>(values[static_cast<size_t>(i)]) : 0.0f;
        if (pie) {
            pie->seriesAt(i).name = category;
            pie->setSeriesPoint(i, 0, {v, 0, true});
        }
        if (v != 0) allZero = false;
        // Ties keep the earlier category.
        if (v > favouriteMinutes) {
            favouriteMinutes = v;
            favourite = category;
        }
    }
    if (GameObject* blocker = pieChartEmptyBlocker.get()) blocker->setActive(allZero);
    if (pie) pie->redraw();
    setText(activityStatsPlayTimeDynamicText,
            "From the beginning, your most frequently played category is <b>" + favourite + " with " +
                std::to_string(static_cast<int64_t>(favouriteMinutes)) + " minutes </b>\n\n" +
                " Don't forget to play different types of games to improve yourself in every aspect!");
}

// ---- activity statistics: the week and the month ----

void QLabManager::fillStreak() {
    QStreakManager* streaks = QManagers::QSTRK.get();
    // The day circles are copied from the streak manager's own circles, not worked out from the
    // database, so they are only as fresh as those. Both lists must hold the same day at the same
    // index.
    for (size_t i = 0; i < days.size(); ++i) {
        StreakDayController* lab = days[i].get();
        StreakDayController* home = streaks ? streaks->days[i].get() : nullptr;
        if (!lab || !home) continue;
        if (home->isComplete) {
            lab->setDayAsCompleted();
            continue;
        }
        engine::Image* fill = home->circleFill.get();
        lab->setAmountCompleted(fill ? fill->fillAmount() : 0.0f);
    }
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    const int32_t month = rdb ? rdb->retrieveStreak().monthlyTotalActiveDay : 0;
    // 12 active days fill 12 / 30 = 0.4 of the image. The divisor is a fixed 30, whatever the
    // length of the month.
    if (engine::Image* fill = monthlyFill.get()) fill->setFillAmount(static_cast<float>(month) / kMonthDays);
    setText(monthlyActiveDayText, std::to_string(month));
}

void QLabManager::onChangeActivityStat(int32_t index) {
    // A wrong index is refused before any panel changes, so the panel shown stays and no event
    // goes out.
    if (index < 0 || index > 1) {
        Log::error("No activity panel " + std::to_string(index));
        return;
    }
    // Both panels and buttons are switched off first, so the chosen pair alone is on afterwards,
    // whichever was shown before.
    for (size_t i = 0; i < 2; ++i) {
        if (GameObject* p = activityStatPanels[i].get()) p->setActive(false);
        if (LabActivityPanelController* b = activityStatPanelControlButtons[i].get()) b->setAsSelected(false);
    }
    const size_t shown = static_cast<size_t>(index);
    if (GameObject* p = activityStatPanels[shown].get()) p->setActive(true);
    if (LabActivityPanelController* b = activityStatPanelControlButtons[shown].get()) b->setAsSelected(true);
    if (QEventManager* events = QManagers::QEVM.get())
        events->FireActivityStatsViewEvent(index == 0 ? eFireActivityStatsBaseEventType::ACTIVITY_STATS_ALL_TIME
                                                      : eFireActivityStatsBaseEventType::ACTIVITY_STATS_FOUR_WEEKS);
}

// ---- activity statistics: the buttons ----

void QLabManager::onActivityStatsSetReminderButtonClicked() {
    // The reminder panel, on the Settings tab.
    if (QUIManager* ui = QManagers::QUIM.get()) ui->openSettingsPanel(ui->reminderPanel.get());
    // Sent also when there is no UI manager: the event tells of the click, not of an opened panel.
    if (QEventManager* events = QManagers::QEVM.get())
        events->FireActivityStatsViewEvent(eFireActivityStatsBaseEventType::ACTIVITY_STATS_SET_REMINDER);
}

void QLabManager::onActivityStatsEditGoalButtonClicked() {
    // The training settings panel, on the Settings tab.
    if (QUIManager* ui = QManagers::QUIM.get()) ui->openSettingsPanel(ui->trainingSettingsPanel.get());
    if (QEventManager* events = QManagers::QEVM.get())
        events->FireActivityStatsViewEvent(eFireActivityStatsBaseEventType::ACTIVITY_STATS_EDIT_GOAL_INTEREST);
}

void QLabManager::onActivityStatsShareButtonClicked() {
    if (QShareManager* share = QManagers::QSHR.get()) share->InviteFriends();
    if (QEventManager* events = QManagers::QEVM.get()) events->FireActivityStatsViewEvent(eFireActivityStatsBaseEventType::ACTIVITY_STATS_SHARE);
}
